// Row computation and row state: computing the rows of a system, discarding
// them after a change, and showing the counts.

#include "model/RowEngine.h"

#include "model/RowSearch.h"

namespace vindra {

namespace {

const char* const TooManyRowsMessage = "För många rader. Avbryt!";

// The plain walk: eight nested loops, team 1 outermost, over each team's
// marked goals in ascending order; teams out of play take the single value 0.
// Every candidate goes to RowPassesFilter. True when the cap stopped it.
bool WalkAllCandidates(SystemModel& m, const FilterSettings& s) {
    const int teams = 2 * m.MatchCount;
    int list[9][11];
    int length[9];
    for (int t = 1; t <= TeamCount; ++t) {
        length[t] = 0;
        if (t > teams) {
            list[t][length[t]++] = 0;
            continue;
        }
        for (int g = 0; g <= GoalF; ++g)
            if (m.GoalMarks[t][g] != 0) list[t][length[t]++] = g;
    }

    int goals[9] = {};
    Row candidate;
    for (int i1 = 0; i1 < length[1]; ++i1) {
        goals[1] = list[1][i1];
        for (int i2 = 0; i2 < length[2]; ++i2) {
            goals[2] = list[2][i2];
            for (int i3 = 0; i3 < length[3]; ++i3) {
                goals[3] = list[3][i3];
                for (int i4 = 0; i4 < length[4]; ++i4) {
                    goals[4] = list[4][i4];
                    for (int i5 = 0; i5 < length[5]; ++i5) {
                        goals[5] = list[5][i5];
                        for (int i6 = 0; i6 < length[6]; ++i6) {
                            goals[6] = list[6][i6];
                            for (int i7 = 0; i7 < length[7]; ++i7) {
                                goals[7] = list[7][i7];
                                for (int i8 = 0; i8 < length[8]; ++i8) {
                                    goals[8] = list[8][i8];
                                    for (int t = 1; t <= TeamCount; ++t) candidate[t] = static_cast<Byte>(goals[t]);
                                    if (!RowPassesFilter(m, s, candidate)) continue;
                                    if (StoreComputedRow(m, goals, teams)) return true;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return false;
}

ComputeResult Compute(SystemModel& m, bool pruned) {
    m.GoalFrequency.Fill(0);
    m.RowCount = 0;
    const FilterSettings s = PrepareRowFilter(m);

    ComputeResult result;
    result.LimitTextsTaken = s.LimitTextsTaken;
    if (EveryLiveTeamMarked(m)) {
        const bool full = pruned ? SearchRowsPruned(m, s) : WalkAllCandidates(m, s);
        if (full) result.Message = TooManyRowsMessage;
    }

    result.RowCount = m.RowCount;
    m.RowsComputed = m.RowCount > 0 ? 1 : 0;
    if (m.RowCount > 0) m.SystemSaved = 0;
    return result;
}

}  // namespace

bool EveryLiveTeamMarked(const SystemModel& m) {
    for (int t = 1; t <= 2 * m.MatchCount; ++t) {
        bool any = false;
        for (int g = 0; g <= GoalF; ++g) any = any || m.GoalMarks[t][g] != 0;
        if (!any) return false;
    }
    return true;
}

ComputeResult ComputeRows(SystemModel& m) { return Compute(m, true); }

ComputeResult ComputeRowsByWalk(SystemModel& m) { return Compute(m, false); }

RowsDiscarded ResetRows(SystemModel& m) {
    // Every change to marks and conditions comes through here: the rows
    // shown no longer belong to the system, and the system differs from the
    // one saved, so closing must ask before the work is lost.
    m.SystemSaved = 0;
    m.HandedIn = 0;
    m.OddsRowsListed = 0;
    m.PartFileCount = 0;
    m.RowCount = 0;
    m.CouponCount = 0;
    m.RowsReduced = 0;
    m.RowsComputed = 0;
    m.ReducedRowCount = 0;
    m.CouponsBuilt = 0;
    // The odds window's lists are empty with their counts.
    m.KeptListCount = 0;
    m.RemovedListCount = 0;
    return RowsDiscarded{RowCounts(m)};
}

RowCountTexts RowCounts(const SystemModel& m) {
    const int system = m.RowsReduced == 1 ? m.ReducedRowCount : m.RowCount;
    return RowCountTexts{RowCountText(m.RowCount, true), RowCountText(system, false),
                         RowCountText(m.FullSystemSize, true)};
}

RowCountTexts ComputeFullSystemSize(SystemModel& m) {
    long long size = 1;
    for (int t = 1; t <= 2 * m.MatchCount; ++t) {
        int marked = 0;
        for (int g = 0; g <= GoalF; ++g)
            if (m.GoalMarks[t][g] != 0) ++marked;
        size *= marked;
    }
    m.FullSystemSize = static_cast<Integer>(size);  // at most 11^8
    return RowCounts(m);
}

std::string RowCountText(long long count, bool shortForm) {
    const char* suffix = count == 1 ? " rad" : (shortForm && count >= 10000 ? " r" : " rader");
    return std::to_string(count) + suffix;
}

}  // namespace vindra
