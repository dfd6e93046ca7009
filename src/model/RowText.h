#pragma once
// The current row set every consumer works on, and the text of one row as
// the hand-in and the own-rows files write it.

#include <string>

#include "model/SystemModel.h"

namespace vindra {

// The reduced rows while a reduction is in force, else the computed rows;
// rows 1..CurrentRowCount(m) of it are the current set.
inline const Table<Row, 0, MaxRows>& CurrentRows(const SystemModel& m) {
    return m.RowsReduced == 1 ? m.ReducedRows : m.Rows;
}
inline int CurrentRowCount(const SystemModel& m) { return m.RowsReduced == 1 ? m.ReducedRowCount : m.RowCount; }

// One "home-away" pair per match 1..matchCount, joined by ",", goals 0..9 as
// the digit and ten as "F": goals 1, 0, 10, 3 give "1-0,F-3".
std::string RowText(const Row& row, int matchCount);

}  // namespace vindra
