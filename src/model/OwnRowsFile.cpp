/*
 * Builds the own-rows text: a header with the game number and stake, then one "E," line per stored
 * row, every line ended by CR LF. The model overload forwards to the plain writer, and
 * CurrentRowSet pairs CurrentRows with CurrentRowCount.
 */
#include "model/OwnRowsFile.h"

#include <algorithm>

#include "model/RowText.h"

namespace vindra {

RowSet CurrentRowSet(const SystemModel& m) { return {CurrentRows(m), CurrentRowCount(m)}; }

std::string OwnRowsHeader(Integer gameNumber, Integer stake) {
    return "Vindra,Vindranummer=" + std::to_string(gameNumber) + ",Insats=" + std::to_string(stake);
}

namespace {

void AppendRowLine(std::string& out, const Row& row, int matchCount) {
    out += "E,";
    out += RowText(row, matchCount);
}

}  // namespace

std::string OwnRowLine(const Row& row, int matchCount) {
    std::string line;
    AppendRowLine(line, row, matchCount);
    return line;
}

std::string WriteOwnRowsFile(const RowStore& rows, int first, int last, int matchCount, Integer gameNumber,
                             Integer stake) {
    // The range is cut to 1..MaxRows and the match count to 2..4, so first 0 and last 5 writes
    // rows 1 to 5.
    first = std::max(first, 1);
    last = std::min(last, MaxRows);
    matchCount = std::clamp(matchCount, 2, 4);
    std::string out = OwnRowsHeader(gameNumber, stake) + "\r\n";
    // Reserves an estimated line length for each row; an empty range reserves nothing.
    if (last >= first) out.reserve(out.size() + static_cast<std::size_t>(last - first + 1) * (4 + 4 * matchCount));
    for (int i = first; i <= last; ++i) {
        AppendRowLine(out, rows[i], matchCount);
        out += "\r\n";
    }
    return out;
}

std::string WriteOwnRowsFile(const SystemModel& m, const RowStore& rows, int first, int last) {
    return WriteOwnRowsFile(rows, first, last, m.MatchCount, m.GameNumber, m.Stake);
}

}  // namespace vindra
