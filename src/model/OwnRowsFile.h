#pragma once
// The own-rows file ("Egna rader"): the rows of a system in the short form
// that betting web sites take. One writer serves the export of all rows and
// the export of a range.

#include <string>

#include "model/SystemModel.h"

namespace vindra {

using RowStore = Table<Row, 0, MaxRows>;

// The current row set: ReducedRows 1..ReducedRowCount while RowsReduced is 1,
// else Rows 1..RowCount.
struct RowSet {
    const RowStore& Rows;
    Integer Count;
};
RowSet CurrentRowSet(const SystemModel& m);

// "Vindra,Vindranummer=" + game number + ",Insats=" + stake.
std::string OwnRowsHeader(Integer gameNumber, Integer stake);

// "E," and one "home-away" pair per live match, joined by ","; 10 is "F".
std::string OwnRowLine(const Row& row, int matchCount);

// The whole file: the header, then rows first..last of the store, every line
// ended by CR LF, plain ASCII, no byte-order mark. A range that ends before
// it starts gives the header alone; row numbers outside 1..MaxRows are not
// read.
std::string WriteOwnRowsFile(const RowStore& rows, int first, int last, int matchCount, Integer gameNumber,
                             Integer stake);

// The same for the model's game number, stake and match count.
std::string WriteOwnRowsFile(const SystemModel& m, const RowStore& rows, int first, int last);

}  // namespace vindra
