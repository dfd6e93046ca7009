#pragma once
// The fast row computation: a depth-first search over the marked goals,
// team 1 first, that cuts every branch none of whose completions can pass
// the filter. It finds exactly the rows the plain walk over RowPassesFilter
// finds, in the same order, with the same 200,000 cap and the same raising
// of zero shares.

#include "model/RowEngine.h"

namespace vindra {

// Stores one passing row as the next computed row and counts its goals.
// goals is indexed by team (entries 1 .. teams). True when the store is full.
inline bool StoreComputedRow(SystemModel& m, const int* goals, int teams) {
    ++m.RowCount;
    Row& r = m.Rows[m.RowCount];
    for (int t = 1; t <= teams; ++t) {
        r[t] = static_cast<Byte>(goals[t]);
        ++m.GoalFrequency[t][goals[t]];
    }
    return m.RowCount >= MaxRows;
}

// Runs the search for the current marks and prepared settings; every live
// team must have a marked goal. Rows are appended from m.RowCount on (the
// caller has cleared it). True when the 200,000 cap stopped the search.
bool SearchRowsPruned(SystemModel& m, const FilterSettings& s);

}  // namespace vindra
