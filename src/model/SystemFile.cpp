/*
 * Saves and loads a whole system as one value per line by walking one ordered list of blocks,
 * SystemFileLayout, with a LineVisitor. FileWriter turns each cell it visits into a CR LF line in
 * a single buffer. FileReader takes the next line, checks it and stores it into a
 * SystemFileContent, a SavedControls and a LoadedEditTexts. After the first fault, every later
 * step reads nothing, and the result is rejected with that fault. ApplyLoadedSystem then copies an
 * accepted content into a live model. The fast and plain forms differ only in how lines are found
 * and in how the reduced-row block is handled.
 */
#include "model/SystemFile.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "model/TextCodec.h"

namespace vindra {

// Entry k is written for Switches[k], so the order must follow SwitchKey; ApplyLoadedSystem reads
// the ticks back by those keys. On reading, only the exact OnWord counts as ticked.
const std::array<CheckBoxKey, SwitchKeyCount> CheckBoxKeys = {{
    {"CBMvlk", "rutamvlkaktiv", "rutamvlkejaktiv"},
    {"CBlagvlk", "rutalagvlkaktiv", "rutalagvlkejaktiv"},
    {"CBMalsk", "rutamalskaktiv", "rutamalskejaktiv"},
    {"CBADvlk", "rutaadvlkaktiv", "rutaadvlkejaktiv"},
    {"CBSperr", "rutasperraktiv", "rutasperrejaktiv"},
    {"CBPoeng", "rutautdelnkaktiv", "rutautdelnejaktiv"},  // the off word lacks the "k"
    {"CBNr", "rutanraktiv", "rutanrejaktiv"},
    {"CBMarkering", "rutamarkeringaktiv", "rutamarkeringejaktiv"},
}};

namespace {

// With these bounds, the range check accepts any value that fits in Integer, so such a line fails
// only when it is no integer or falls outside Integer.
constexpr Integer AnyInteger = std::numeric_limits<Integer>::min();
constexpr Integer AnyIntegerMax = std::numeric_limits<Integer>::max();

// One step of a walk over the lines. The writer turns each call into a line;
// the reader takes a line, checks it and stores it in the cell. The writer
// only reads the cells it is handed.
class LineVisitor {
public:
    virtual ~LineVisitor() = default;
    // Line 1. Returns whether the draw-number line follows.
    virtual bool Version() = 0;
    // lo and hi are inclusive. When lineText is given, the reader stores the accepted line there
    // exactly as it stands in the file.
    virtual void Number(Integer& cell, Integer lo, Integer hi, std::string* lineText = nullptr) = 0;
    virtual void Number(Byte& cell, int lo, int hi, std::string* lineText = nullptr) = 0;
    virtual void Text(std::string& text) = 0;
    virtual void Key(bool& on, const CheckBoxKey& key) = 0;
    // A marker line: yes when flag is 1, else no. The reader sets flag from
    // the line; a line that is neither word rejects the file when strict and
    // reads as no otherwise. Returns whether the marked section follows.
    virtual bool Marker(Byte& flag, std::string_view yes, std::string_view no, bool strict) = 0;
    // The reader fails unless the next line is exactly word; the writer writes word.
    virtual void End(std::string_view word) = 0;
    // count rows of eight goal lines each (0 to GoalF), team 1 to team 8.
    // One line at a time unless the visitor has a faster way.
    virtual void RowBlock(Row* rows, int count) {
        // The order is row by row, with team 1 to team 8 inside each row; the fast overrides keep
        // this same line order.
        for (int i = 0; i < count; ++i)
            for (Byte& goals : rows[i].Goals) Number(goals, 0, GoalF);
    }
};

// Everything a walk reaches: the model (the live one when writing, the
// file's content when reading), the controls and, when reading, the edit
// texts.
template <class Model>
struct FileParts {
    Model& M;
    SavedControls& C;
    LoadedEditTexts& E;
};

// The reduced rows of a walk's model as one block of count rows: the
// model's store from row 1, or the content's list made count rows long.
Row* ReducedRowBlock(SystemModel& m, int) { return &m.ReducedRows[1]; }
// The list is resized to exactly count rows before they are read, so reduced row i lands at index
// i - 1. A count that could not be read stays at its default, and no rows are read.
Row* ReducedRowBlock(SystemFileContent& c, int count) {
    c.ReducedRows.resize(static_cast<std::size_t>(count));
    return c.ReducedRows.data();
}

// One line per cell of a table of Integers (any 32-bit value) or of bytes
// (0 to hi).
template <int Lo, int Hi>
void Numbers(LineVisitor& v, Table<Integer, Lo, Hi>& t) {
    // Integer cells carry no range of their own; the Byte overload below takes hi from the caller,
    // for example LetterD for the goal marks.
    for (Integer& cell : t) v.Number(cell, AnyInteger, AnyIntegerMax);
}
template <int Lo, int Hi>
void Numbers(LineVisitor& v, Table<Byte, Lo, Hi>& t, int hi = 255) {
    for (Byte& cell : t) v.Number(cell, 0, hi);
}

// --- The blocks of the file, in file order ------------------------------

template <class Model>
void WalkVersionAndHeader(LineVisitor& v, FileParts<Model>& p) {
    auto& m = p.M;
    // The writer always writes the draw-number line. The reader reads it only for "Vindra 3.1", so
    // older files leave DrawNumber at its default and HasDrawNumber false.
    if (v.Version()) v.Number(m.DrawNumber, AnyInteger, AnyIntegerMax);
    v.Number(m.MatchCount, 2, 4);
    v.Number(m.RowCount, 0, MaxRows);
    for (auto& name : p.C.MatchNames) v.Text(name);
    v.Text(p.C.SystemName);
    v.Text(p.C.PlayDate);
    // The raw text of the game-number and stake lines is also kept for the main window's edits;
    // the writer's parts give it a scratch LoadedEditTexts.
    v.Number(m.GameNumber, 1, 10, &p.E.EVindranr);
    v.Number(m.Stake, 1, 921, &p.E.EInsats);
    v.Text(p.C.RowsLabel);
    v.Text(p.C.CouponCountLabel);
}

template <class Model>
void WalkMatchConditions(LineVisitor& v, FileParts<Model>& p) {
    auto& m = p.M;
    // The slots are 1-based, 1 to 20. Each slot's fields are one after another, and the count line
    // comes after all of them.
    for (int c = 1; c <= 20; ++c) {
        Numbers(v, m.MatchConditionMatches[c]);
        v.Number(m.MatchConditionActive[c], AnyInteger, AnyIntegerMax);
        v.Number(m.MatchConditionGoalsMin[c], AnyInteger, AnyIntegerMax);
        v.Number(m.MatchConditionGoalsMax[c], AnyInteger, AnyIntegerMax);
        Numbers(v, m.MatchConditionGoalsCounts[c]);
        v.Number(m.MatchConditionTotalMin[c], AnyInteger, AnyIntegerMax);
        v.Number(m.MatchConditionTotalMax[c], AnyInteger, AnyIntegerMax);
        v.Number(m.MatchConditionDiffMin[c], AnyInteger, AnyIntegerMax);
        v.Number(m.MatchConditionDiffMax[c], AnyInteger, AnyIntegerMax);
        Numbers(v, m.MatchConditionDiffCounts[c]);
    }
    v.Number(m.MatchConditionCount, AnyInteger, AnyIntegerMax);
}

template <class Model>
void WalkTeamConditions(LineVisitor& v, FileParts<Model>& p) {
    auto& m = p.M;
    for (int c = 1; c <= 20; ++c) {
        v.Number(m.TeamConditionActive[c], AnyInteger, AnyIntegerMax);
        Numbers(v, m.TeamConditionTeams[c]);
        v.Number(m.TeamConditionGoalsMin[c], AnyInteger, AnyIntegerMax);
        v.Number(m.TeamConditionGoalsMax[c], AnyInteger, AnyIntegerMax);
        Numbers(v, m.TeamConditionCounts[c]);
        v.Number(m.TeamConditionTotalMin[c], AnyInteger, AnyIntegerMax);
        v.Number(m.TeamConditionTotalMax[c], AnyInteger, AnyIntegerMax);
        v.Number(m.TeamConditionSpreadMin[c], AnyInteger, AnyIntegerMax);
        v.Number(m.TeamConditionSpreadMax[c], AnyInteger, AnyIntegerMax);
    }
    v.Number(m.TeamConditionCount, AnyInteger, AnyIntegerMax);
}

template <class Model>
void WalkGoalConditions(LineVisitor& v, FileParts<Model>& p) {
    auto& m = p.M;
    for (int c = 1; c <= 20; ++c) {
        v.Number(m.GoalConditionActive[c], AnyInteger, AnyIntegerMax);
        for (int t = 1; t <= TeamCount; ++t) Numbers(v, m.GoalConditionMarks[c][t]);
        Numbers(v, m.GoalConditionCounts[c]);
    }
    v.Number(m.GoalConditionCount, AnyInteger, AnyIntegerMax);
}

template <class Model>
void WalkLetterConditions(LineVisitor& v, FileParts<Model>& p) {
    auto& m = p.M;
    for (int c = 1; c <= 20; ++c) {
        for (int t = 1; t <= TeamCount; ++t) Numbers(v, m.LetterConditionMarks[c][t]);
        Numbers(v, m.LetterConditionCounts[c]);
        v.Number(m.LetterConditionActive[c], AnyInteger, AnyIntegerMax);
    }
    v.Number(m.LetterConditionCount, AnyInteger, AnyIntegerMax);
}

template <class Model>
void WalkResultConditions(LineVisitor& v, FileParts<Model>& p) {
    auto& m = p.M;
    // This block is 100 × 121 × (MaxMatches + 1) mark lines plus 100 × 5 × 2 count lines. The
    // nesting fixes the file order, so it must not be reordered.
    for (int c = 1; c <= 100; ++c) {
        for (int r = 1; r <= 121; ++r) {
            for (int match = 1; match <= MaxMatches; ++match)
                v.Number(m.PerMatchResultMarks[match][c][r], AnyInteger, AnyIntegerMax);
            v.Number(m.AnyMatchResultMarks[c][r], 0, 255);
        }
        for (int n = 0; n <= 4; ++n) {
            v.Number(m.PerMatchResultCounts[c][n], AnyInteger, AnyIntegerMax);
            v.Number(m.AnyMatchResultCounts[c][n], AnyInteger, AnyIntegerMax);
        }
    }
}

template <class Model>
void WalkDigitAndGroupConditions(LineVisitor& v, FileParts<Model>& p) {
    auto& m = p.M;
    Numbers(v, m.DigitPatterns);
    for (int match = 1; match <= MaxMatches; ++match) {
        Numbers(v, m.GroupSignMarks[match]);
        Numbers(v, m.GroupGoalSumMarks[match]);
        Numbers(v, m.GroupGoalDiffMarks[match]);
    }
    Numbers(v, m.GroupSignCountAllowed);
    for (int n = 0; n <= 4; ++n) {
        v.Number(m.GroupGoalSumCountAllowed[n], AnyInteger, AnyIntegerMax);
        v.Number(m.GroupGoalDiffCountAllowed[n], AnyInteger, AnyIntegerMax);
    }
}

template <class Model>
void WalkQuickConditions(LineVisitor& v, FileParts<Model>& p) {
    auto& m = p.M;
    for (int match = 1; match <= MaxMatches; ++match) {
        Numbers(v, m.MatchSignAllowed[match]);
        Numbers(v, m.MatchGoalsAllowed[match]);
        Numbers(v, m.MatchDiffAllowed[match]);
    }
    // The count n is the outer loop and the letter the inner one; swapping them would change which
    // line fills which cell.
    for (int n = 0; n <= 8; ++n)
        for (int letter = 1; letter <= 4; ++letter)
            v.Number(m.LetterCountAllowed[letter][n], AnyInteger, AnyIntegerMax);
    for (int n = 0; n <= 4; ++n)
        for (int sign = 1; sign <= 3; ++sign) v.Number(m.SignCountAllowed[sign][n], 0, 255);
    // Each pair is written as maximum first, then minimum.
    v.Number(m.TotalGoalsMax, 0, 255, &p.E.EMaxmal);
    v.Number(m.TotalGoalsMin, 0, 255, &p.E.EMinmal);
    v.Number(m.HomeGoalsMax, 0, 255, &p.E.EMaxmalH);
    v.Number(m.HomeGoalsMin, 0, 255, &p.E.EMinmalH);
    v.Number(m.AwayGoalsMax, 0, 255, &p.E.EMaxmalB);
    v.Number(m.AwayGoalsMin, 0, 255, &p.E.EMinmalB);
}

template <class Model>
void WalkGoalGrids(LineVisitor& v, FileParts<Model>& p) {
    auto& m = p.M;
    // The four grids are interleaved: for each team and goal value there are four lines in a row,
    // not four whole grids.
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            v.Number(m.ReductionPoints[t][g], AnyInteger, AnyIntegerMax);
            v.Number(m.GoalFrequency[t][g], AnyInteger, AnyIntegerMax);
            v.Number(m.ReducedGoalFrequency[t][g], AnyInteger, AnyIntegerMax);
            v.Number(m.ReducedGoalPercent[t][g], AnyInteger, AnyIntegerMax);
        }
    for (int t = 1; t <= TeamCount; ++t) Numbers(v, m.GoalMarks[t], LetterD);
}

template <class Model>
void WalkReduction(LineVisitor& v, FileParts<Model>& p) {
    auto& m = p.M;
    // The marker is strict: a line that is neither word fails the file. When the flag is not 1, no
    // count line and no row lines follow.
    if (!v.Marker(m.RowsReduced, "Reducering finns", "Ej reducerat", true)) return;
    v.Number(m.ReducedRowCount, 0, MaxRows);
    // The reader uses the count it has just read to size the list before it reads the rows, so the
    // count line must come first.
    v.RowBlock(ReducedRowBlock(m, m.ReducedRowCount), m.ReducedRowCount);  // all eight teams
}

template <class Model>
void WalkPayoutAndKeys(LineVisitor& v, FileParts<Model>& p) {
    v.Number(p.M.PayoutMin, AnyInteger, AnyIntegerMax);
    v.Number(p.M.PayoutMax, AnyInteger, AnyIntegerMax);
    for (int k = 0; k < SwitchKeyCount; ++k) v.Key(p.C.Switches[k], CheckBoxKeys[k]);
}

template <class Model>
void WalkDistributionAndEnd(LineVisitor& v, FileParts<Model>& p) {
    auto& m = p.M;
    // The marker is not strict: any line other than the yes word reads as no, and End then expects
    // the end word on the very next line. Only the live teams are stored; for example, MatchCount
    // 3 gives teams 1 to 6, while 4 or more gives all 8.
    if (v.Marker(m.DistributionFetched, "kryssenfinns", "kryssenfinnsej", false)) {
        const int liveTeams = std::min(2 * m.MatchCount, 8);
        for (int t = 1; t <= liveTeams; ++t) Numbers(v, m.PublicDistribution[t]);
        v.Text(m.DistributionFetchedAt);
    }
    v.End("Sist");
}

// The line layout: the blocks in file order.
template <class Model>
struct LayoutBlock {
    std::string_view Content;
    void (*Walk)(LineVisitor&, FileParts<Model>&);
};

// The order of the entries is the order of the file. Writer and reader share this table, so an
// entry that is inserted or moved changes both sides at once.
template <class Model>
constexpr LayoutBlock<Model> SystemFileLayout[] = {
    {"version, draw number (3.1 only), header", WalkVersionAndHeader<Model>},
    {"20 match-condition slots, their count", WalkMatchConditions<Model>},
    {"20 team-condition slots, their count", WalkTeamConditions<Model>},
    {"20 goal-condition slots, their count", WalkGoalConditions<Model>},
    {"20 letter-group slots, their count", WalkLetterConditions<Model>},
    {"100 result-condition slots", WalkResultConditions<Model>},
    {"digit patterns, group marks and counts", WalkDigitAndGroupConditions<Model>},
    {"quick conditions and goal limits", WalkQuickConditions<Model>},
    {"four goal grids, goal marks", WalkGoalGrids<Model>},
    {"reduction marker and reduced rows", WalkReduction<Model>},
    {"payout interval, eight check-box keys", WalkPayoutAndKeys<Model>},
    {"distribution marker and distribution, end marker", WalkDistributionAndEnd<Model>},
};

template <class Model>
void WalkSystemFile(LineVisitor& v, FileParts<Model>& p) {
    // The walk always runs every block. After a fault, the reader's steps simply read nothing
    // more.
    for (const LayoutBlock<Model>& block : SystemFileLayout<Model>) block.Walk(v, p);
}

// --- Writing ----------------------------------------------------------------

class FileWriter final : public LineVisitor {
public:
    // A plain writer writes the reduced rows one line at a time too.
    FileWriter(std::size_t expectedBytes, bool plain) : plain_(plain) { out_.reserve(expectedBytes); }
    // Call this once, after the walk; it moves the buffer out.
    std::string Take() { return std::move(out_); }

    // The writer always writes the newest version, so the draw-number line always follows.
    bool Version() override {
        Line(SystemFileVersionWritten);
        return true;
    }
    // The bounds are ignored: a cell is written as it stands, even outside the range the reader
    // will accept.
    void Number(Integer& cell, Integer, Integer, std::string*) override { Decimal(cell); }
    void Number(Byte& cell, int, int, std::string*) override { Decimal(cell); }
    // The writer works on a copy, so the model's text stays untouched; it is then converted to
    // Windows-1252 bytes.
    void Text(std::string& text) override {
        // A line break inside a text would shift every later line.
        std::string flat = text;
        for (char& c : flat)
            if (c == '\r' || c == '\n') c = ' ';
        Line(Utf8ToWindows1252(flat));
    }
    void Key(bool& on, const CheckBoxKey& key) override { Line(on ? key.OnWord : key.OffWord); }
    // Any flag other than 1 is written as the no word, and its section is skipped; for example,
    // RowsReduced 2 writes "Ej reducerat" and no rows.
    bool Marker(Byte& flag, std::string_view yes, std::string_view no, bool) override {
        Line(flag == 1 ? yes : no);
        return flag == 1;
    }
    void End(std::string_view word) override { Line(word); }
    // Each row's eight lines made in a small buffer and added at once.
    void RowBlock(Row* rows, int count) override {
        if (plain_) return LineVisitor::RowBlock(rows, count);
        // A goal of at most 255 takes three digits plus CR LF, which is five bytes, so eight lines
        // fit in 40 bytes.
        char buf[8 * 5];  // eight lines of at most "255\r\n"
        for (int i = 0; i < count; ++i) {
            char* p = buf;
            for (const Byte goals : rows[i].Goals) {
                // A single digit is written directly. Anything from 10 up goes through to_chars;
                // for example, 10 gives "10\r\n".
                if (goals < 10) {
                    *p++ = static_cast<char>('0' + goals);
                } else {
                    p = std::to_chars(p, buf + sizeof buf, goals).ptr;
                }
                *p++ = '\r';
                *p++ = '\n';
            }
            out_.append(buf, static_cast<std::size_t>(p - buf));
        }
    }

private:
    void Line(std::string_view text) {
        out_ += text;
        out_ += "\r\n";
    }
    // Both Integer and Byte cells come here as long long, so a Byte is printed as a number rather
    // than as a character. 24 bytes hold any long long with its sign.
    void Decimal(long long value) {
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        (void)ec;
        out_.append(buf, end);
        out_ += "\r\n";
    }
    std::string out_;
    bool plain_;
};

std::string Write(const SystemModel& model, const SavedControls& controls, bool plain) {
    // Most lines are a digit or two: room for the fixed part and the rows.
    const std::size_t rows = model.RowsReduced == 1 ? static_cast<std::size_t>(std::max(0, model.ReducedRowCount)) : 0;
    // The estimate is about four bytes for each of the 66,065 fixed lines and for each of the
    // eight goal lines per reduced row; for example, 1,000 rows reserve 264,260 + 32,000 bytes. It
    // only reserves memory; the buffer still grows if the estimate is too small.
    FileWriter writer(66065 * 4 + rows * 8 * 4, plain);
    LoadedEditTexts unused;
    // The writer only reads the cells it is handed.
    FileParts<SystemModel> parts{const_cast<SystemModel&>(model), const_cast<SavedControls&>(controls), unused};
    WalkSystemFile(writer, parts);
    return writer.Take();
}

// --- Reading ----------------------------------------------------------------

// The lines of a file, taken one after the other where they stand in its
// bytes: ended by CR LF, LF or CR, a line end after the last line making no
// empty line of its own (as SplitLines splits them). A Windows-1252 file is
// read in its own bytes, where every line end and every digit is the byte
// it is in UTF-8; only the lines kept as texts are converted.
class ScannedLines {
public:
    // Only a view is kept, so the bytes must outlive the scanner.
    ScannedLines(std::string_view text, bool windows1252) : text_(text), windows1252_(windows1252) {}

    // For example, "a\r\nb\rc\n" gives "a", "b" and "c", then false. "a\n\n" gives "a" and an
    // empty line, and empty text gives no line at all.
    bool Next(std::string_view& line) {
        const std::size_t n = text_.size();
        if (pos_ >= n) return false;
        std::size_t i = pos_;
        while (i < n && text_[i] != '\r' && text_[i] != '\n') ++i;
        line = text_.substr(pos_, i - pos_);
        if (i < n) {
            // CR LF counts as one line end; a lone CR or a lone LF also ends a line.
            if (text_[i] == '\r' && i + 1 < n && text_[i + 1] == '\n') ++i;
            ++i;
        }
        pos_ = i;
        return true;
    }
    // Only lines kept as texts pay for conversion; number and word lines are compared as raw
    // bytes.
    std::string Text(std::string_view line) const { return windows1252_ ? Windows1252ToUtf8(line) : std::string(line); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool windows1252_;
};

// The plain way: the whole file decoded to UTF-8 and split into a list of
// lines first.
class ListedLines {
public:
    // lines_ holds views into text_, so text_ must be declared, and therefore built, before
    // lines_.
    explicit ListedLines(std::string_view bytes) : text_(DecodeTextFile(bytes)), lines_(SplitLines(text_)) {}

    bool Next(std::string_view& line) {
        if (next_ >= lines_.size()) return false;
        line = lines_[next_++];
        return true;
    }
    // The text is already UTF-8 after DecodeTextFile.
    std::string Text(std::string_view line) const { return std::string(line); }

private:
    std::string text_;
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

template <class Lines>
class FileReader final : public LineVisitor {
public:
    // A plain reader reads the reduced rows one line at a time too.
    FileReader(Lines& lines, bool plain) : lines_(lines), plain_(plain) {}

    bool Failed() const { return !fault_.empty(); }
    const std::string& Fault() const { return fault_; }
    const std::string& VersionLine() const { return version_; }

    // A missing first line sets the end-of-file fault in Next. The line is kept as text even when
    // it is rejected, so the result can report it.
    bool Version() override {
        const auto line = Next();
        if (!line) return false;
        version_ = lines_.Text(*line);
        if (*line == SystemFileVersionWritten) return true;
        if (!IsSystemFileVersion(*line)) Fail("okänd version");
        return false;
    }
    // If the read fails, the cell keeps its old value, and the file is rejected in any case.
    void Number(Integer& cell, Integer lo, Integer hi, std::string* lineText) override {
        if (auto value = ReadNumber(lo, hi, lineText)) cell = static_cast<Integer>(*value);
    }
    void Number(Byte& cell, int lo, int hi, std::string* lineText) override {
        if (auto value = ReadNumber(lo, hi, lineText)) cell = static_cast<Byte>(*value);
    }
    // Any line is accepted as text, including an empty one.
    void Text(std::string& text) override {
        if (const auto line = Next()) text = lines_.Text(*line);
    }
    void Key(bool& on, const CheckBoxKey& key) override {
        // Any line other than the on word, whether the off word or anything else, leaves the box
        // unticked without a fault.
        if (const auto line = Next()) on = *line == key.OnWord;
    }
    bool Marker(Byte& flag, std::string_view yes, std::string_view no, bool strict) override {
        const auto line = Next();
        if (!line) return false;
        flag = *line == yes ? 1 : 0;
        // On a strict mismatch, flag is still set to 0. Returning false then keeps the walker out
        // of the section.
        if (strict && !flag && *line != no)
            Fail("väntade \"" + std::string(yes) + "\" eller \"" + std::string(no) + "\"");
        return flag == 1 && !Failed();
    }
    void End(std::string_view word) override {
        const auto line = Next();
        // Lines after the end word are never read, so trailing content does not reject a file.
        if (line && *line != word) Fail("väntade \"" + std::string(word) + "\"");
        // Lines after the end marker are not read.
    }
    // A goal line is nearly always one digit or "10"; any other line is
    // judged as every number line is.
    void RowBlock(Row* rows, int count) override {
        if (plain_) return LineVisitor::RowBlock(rows, count);
        for (int i = 0; i < count; ++i)
            for (Byte& goals : rows[i].Goals) {
                const auto line = Next();
                if (!line) return;
                // A single digit is stored as it is, and the exact line "10" as GoalF, without
                // parsing. Any other line goes through NumberOf with the bounds 0 to GoalF.
                if (line->size() == 1 && (*line)[0] >= '0' && (*line)[0] <= '9') {
                    goals = static_cast<Byte>((*line)[0] - '0');
                } else if (*line == "10") {
                    goals = GoalF;
                } else if (const auto value = NumberOf(*line, 0, GoalF, nullptr)) {
                    goals = static_cast<Byte>(*value);
                } else {
                    // NumberOf has already recorded the fault, so the rest of the block is simply
                    // left unread.
                    return;
                }
            }
    }

private:
    // The next line, or nothing once the file has failed or ended.
    std::optional<std::string_view> Next() {
        // Once a fault is set, every later request returns nothing, so the first fault is the one
        // that is kept.
        if (Failed()) return std::nullopt;
        std::string_view line;
        if (!lines_.Next(line)) {
            fault_ = "filen slutar före rad " + std::to_string(next_ + 1);
            return std::nullopt;
        }
        ++next_;
        return line;
    }
    void Fail(const std::string& why) {
        // next_ counts the lines taken so far, so the fault names the line just read, counted from
        // 1. Only the first fault is recorded.
        if (!Failed()) fault_ = "rad " + std::to_string(next_) + ": " + why;
    }
    std::optional<long long> ReadNumber(long long lo, long long hi, std::string* lineText) {
        const auto line = Next();
        if (!line) return std::nullopt;
        return NumberOf(*line, lo, hi, lineText);
    }
    // The line just taken as a number within lo to hi, else the file fails.
    std::optional<long long> NumberOf(std::string_view line, long long lo, long long hi, std::string* lineText) {
        const char* first = line.data();
        const char* last = first + line.size();
        long long value = 0;
        auto [end, ec] = std::from_chars(first, last, value);
        // Digits with an optional minus sign, and nothing else on the line.
        if (line.empty() || ec != std::errc() || end != last || *first == '+') {
            std::string why = "\"";
            why += lines_.Text(line);
            why += "\" är inget heltal";
            Fail(why);
            return std::nullopt;
        }
        // For example, "12" for the game number, with bounds 1 to 10, fails with the line and both
        // bounds in the message.
        if (value < lo || value > hi) {
            Fail(std::string(line) + " ligger utanför " + std::to_string(lo) + " till " + std::to_string(hi));
            return std::nullopt;
        }
        // The raw line is stored only on success. Digits and a minus sign are the same bytes in
        // every encoding the reader accepts.
        if (lineText) *lineText = std::string(line);
        return value;
    }

    Lines& lines_;
    bool plain_;
    std::size_t next_ = 0;
    std::string fault_;
    std::string version_;
};

// A rejected file keeps nothing it held but the fault.
void Reject(SystemFileRead& result, const std::string& fault) {
    // The content is never handed over, so Content and Model stay empty. The controls and edit
    // texts, which the walk may have partly filled, are cleared.
    result.Fault = fault;
    result.Controls = SavedControls{};
    result.EditTexts = LoadedEditTexts{};
}

void Accept(SystemFileRead& result, std::unique_ptr<SystemFileContent> content, FileModel model) {
    result.Accepted = true;
    // Only a "Vindra 3.1" first line makes DrawNumber part of the content.
    result.HasDrawNumber = result.Version == SystemFileVersionWritten;
    result.Content = std::move(content);
    // Accepted and Content are set first because ApplyLoadedSystem does nothing without them.
    if (model == FileModel::Built) {
        result.Model = CreateModel();
        ApplyLoadedSystem(result, *result.Model);
    }
}

template <class Lines>
SystemFileRead Read(Lines& lines, bool plain, FileModel model) {
    SystemFileRead result;
    FileReader<Lines> reader(lines, plain);
    auto content = std::make_unique<SystemFileContent>();
    // The controls and edit texts are filled directly inside result, while the model part goes
    // into the separate content.
    FileParts<SystemFileContent> parts{*content, result.Controls, result.EditTexts};
    WalkSystemFile(reader, parts);
    // The version is set before the fault check, so a rejected result still reports its first
    // line.
    result.Version = reader.VersionLine();
    if (reader.Failed()) {
        Reject(result, reader.Fault());
        return result;
    }
    Accept(result, std::move(content), model);
    return result;
}

}  // namespace

std::string WriteSystemFile(const SystemModel& model, const SavedControls& controls) {
    return Write(model, controls, false);
}

std::string WriteSystemFileByLines(const SystemModel& model, const SavedControls& controls) {
    return Write(model, controls, true);
}

SystemFileRead ReadSystemFile(std::string_view bytes, FileModel model) {
    // Only UTF-16 needs converting before the lines can be found.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        const std::string utf8 = DecodeTextFile(bytes);
        ScannedLines lines(utf8, false);
        return Read(lines, false, model);
    }
    // A UTF-8 mark is cut off and the texts are taken as they are. Without a mark, the bytes are
    // scanned as Windows-1252, and only the text lines are converted.
    const bool utf8 = bytes.starts_with("\xEF\xBB\xBF");
    ScannedLines lines(utf8 ? bytes.substr(3) : bytes, !utf8);
    return Read(lines, false, model);
}

SystemFileRead ReadSystemFileByLines(std::string_view bytes, FileModel model) {
    // The list form decodes and splits the whole file first, and then reads the rows one line at a
    // time.
    ListedLines lines(bytes);
    return Read(lines, true, model);
}

void ApplyLoadedSystem(const SystemFileRead& read, SystemModel& live) {
    // A rejected read leaves live untouched.
    if (!read.Accepted || !read.Content) return;
    const SystemFileContent& f = *read.Content;

    // Older files leave the live draw number as it was.
    if (read.HasDrawNumber) live.DrawNumber = f.DrawNumber;
    live.MatchCount = f.MatchCount;
    live.RowCount = f.RowCount;
    // The saved row count is set both as RowCount and as LoadedRowCount.
    live.LoadedRowCount = f.RowCount;
    // The match names sit at 0 to 3 in the controls but at 1 to 4 in the model.
    for (int i = 1; i <= 4; ++i) live.LoadedMatchNames[i] = read.Controls.MatchNames[static_cast<std::size_t>(i - 1)];
    live.GameNumber = f.GameNumber;
    live.Stake = f.Stake;
    live.MatchConditionMatches = f.MatchConditionMatches;
    live.MatchConditionActive = f.MatchConditionActive;
    live.MatchConditionGoalsMin = f.MatchConditionGoalsMin;
    live.MatchConditionGoalsMax = f.MatchConditionGoalsMax;
    live.MatchConditionGoalsCounts = f.MatchConditionGoalsCounts;
    live.MatchConditionTotalMin = f.MatchConditionTotalMin;
    live.MatchConditionTotalMax = f.MatchConditionTotalMax;
    live.MatchConditionDiffMin = f.MatchConditionDiffMin;
    live.MatchConditionDiffMax = f.MatchConditionDiffMax;
    live.MatchConditionDiffCounts = f.MatchConditionDiffCounts;
    live.MatchConditionCount = f.MatchConditionCount;

    live.TeamConditionActive = f.TeamConditionActive;
    live.TeamConditionTeams = f.TeamConditionTeams;
    live.TeamConditionGoalsMin = f.TeamConditionGoalsMin;
    live.TeamConditionGoalsMax = f.TeamConditionGoalsMax;
    live.TeamConditionCounts = f.TeamConditionCounts;
    live.TeamConditionTotalMin = f.TeamConditionTotalMin;
    live.TeamConditionTotalMax = f.TeamConditionTotalMax;
    live.TeamConditionSpreadMin = f.TeamConditionSpreadMin;
    live.TeamConditionSpreadMax = f.TeamConditionSpreadMax;
    live.TeamConditionCount = f.TeamConditionCount;

    live.GoalConditionActive = f.GoalConditionActive;
    live.GoalConditionMarks = f.GoalConditionMarks;
    live.GoalConditionCounts = f.GoalConditionCounts;
    live.GoalConditionCount = f.GoalConditionCount;

    live.LetterConditionMarks = f.LetterConditionMarks;
    live.LetterConditionCounts = f.LetterConditionCounts;
    live.LetterConditionActive = f.LetterConditionActive;
    live.LetterConditionCount = f.LetterConditionCount;

    live.PerMatchResultMarks = f.PerMatchResultMarks;
    live.AnyMatchResultMarks = f.AnyMatchResultMarks;
    live.PerMatchResultCounts = f.PerMatchResultCounts;
    live.AnyMatchResultCounts = f.AnyMatchResultCounts;

    live.DigitPatterns = f.DigitPatterns;
    live.GroupSignMarks = f.GroupSignMarks;
    live.GroupGoalSumMarks = f.GroupGoalSumMarks;
    live.GroupGoalDiffMarks = f.GroupGoalDiffMarks;
    live.GroupSignCountAllowed = f.GroupSignCountAllowed;
    live.GroupGoalSumCountAllowed = f.GroupGoalSumCountAllowed;
    live.GroupGoalDiffCountAllowed = f.GroupGoalDiffCountAllowed;

    live.MatchSignAllowed = f.MatchSignAllowed;
    live.MatchGoalsAllowed = f.MatchGoalsAllowed;
    live.MatchDiffAllowed = f.MatchDiffAllowed;
    live.LetterCountAllowed = f.LetterCountAllowed;
    live.SignCountAllowed = f.SignCountAllowed;
    live.TotalGoalsMax = f.TotalGoalsMax;
    live.TotalGoalsMin = f.TotalGoalsMin;
    live.HomeGoalsMax = f.HomeGoalsMax;
    live.HomeGoalsMin = f.HomeGoalsMin;
    live.AwayGoalsMax = f.AwayGoalsMax;
    live.AwayGoalsMin = f.AwayGoalsMin;

    live.ReductionPoints = f.ReductionPoints;
    live.GoalFrequency = f.GoalFrequency;
    live.ReducedGoalFrequency = f.ReducedGoalFrequency;
    live.ReducedGoalPercent = f.ReducedGoalPercent;
    live.GoalMarks = f.GoalMarks;

    live.RowsReduced = f.RowsReduced;
    live.ReducedRowCount = f.ReducedRowCount;
    // Exactly ReducedRows.size() rows are copied, starting at row 1; when nothing was reduced the
    // list is empty and no live row is written.
    std::copy(f.ReducedRows.begin(), f.ReducedRows.end(), &live.ReducedRows[1]);

    live.PayoutMin = f.PayoutMin;
    live.PayoutMax = f.PayoutMax;
    // The ticks are read by SwitchKey index, in the same order that CheckBoxKeys writes them.
    const auto& s = read.Controls.Switches;
    live.LoadedSwitchMatch = s[KeyMatch];
    live.LoadedSwitchTeam = s[KeyTeam];
    live.LoadedSwitchGoal = s[KeyGoal];
    live.LoadedSwitchLetter = s[KeyLetter];
    live.LoadedSwitchResult = s[KeyResult];
    live.LoadedSwitchPayout = s[KeyPayout];
    live.LoadedSwitchDigit = s[KeyDigit];
    live.LoadedSwitchGroup = s[KeyGroup];

    live.DistributionFetched = f.DistributionFetched;
    // The whole table is copied, including 0 for the teams the file did not hold.
    live.PublicDistribution = f.PublicDistribution;
    // The fetch time is copied only when the file marked the distribution as fetched.
    if (f.DistributionFetched == 1) live.DistributionFetchedAt = f.DistributionFetchedAt;
}

}  // namespace vindra
