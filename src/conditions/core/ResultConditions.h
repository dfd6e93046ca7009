#pragma once
// The counting behind the result-condition editor, kept apart from its
// window: which conditions are in use, whether any count is forbidden, how
// many results a condition marks, and the list of results offered for a
// match.

#include "model/SystemModel.h"

namespace vindra {

// Result codes 1..121 offered in one match's list, ascending, 0 after the
// last entry.
using ResultList = Table<Byte, 1, 121>;

// The counts table of one family of result conditions: [condition][count].
using ResultCountTable = Table<Table<Integer, 0, 4>, 1, 100>;

// Conditions of the family in use: some count 0..matchCount is exactly 1.
int ResultConditionsInUse(const ResultCountTable& counts, int matchCount);

// Whether any count 0..4 of any per-match or any-match condition is 1,
// whatever the number of matches in play.
bool AnyResultCountForbidden(const SystemModel& m);

// Results whose mark is exactly 1.
template <typename T>
int MarkedResults(const Table<T, 1, 121>& marks) {
    int n = 0;
    for (const T v : marks)
        if (v == 1) ++n;
    return n;
}

// The list of match m (1..4) for per-match condition c: the home goal in
// the outer loop, the away goal in the inner one, a code entering when both
// goals are marked on the main window or when the condition marks it.
// Returns the number of entries; the positions after them hold 0.
int BuildResultList(const SystemModel& m, int match, int condition, ResultList& list);

}  // namespace vindra
