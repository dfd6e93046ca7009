// The varying reduction: rows drawn one goal per team, each goal with the
// player's points as its weight, kept when new, accepted by the row filter
// and found among the computed rows, until the target is reached or the
// player clicks.
//
// Two forms make the same draws and click checks in the same order and keep
// the same rows: the fast one finds a drawn row among the computed rows by
// binary search over their keys and marks it kept with one flag per computed
// row; the literal one compares every draw with every kept and every
// computed row and sorts the kept rows by exchanges at the end.

#include <algorithm>
#include <vector>

#include "model/RowEngine.h"
#include "reduction/core/Reduction.h"

namespace vindra {

namespace {

// Per team in play: the weight of each goal (its points when marked), the
// running sum of the weights at each weighted goal, and the team's total.
struct DrawTables {
    int Teams = 0;
    int Weight[9][11]{};
    int Cumulative[9][11]{};
    int Total[9]{};
};

// False when some team in play has no weight on any goal.
bool BuildDrawTables(const SystemModel& m, DrawTables& d) {
    d.Teams = 2 * m.MatchCount;
    bool everyTeamWeighted = true;
    for (int t = 1; t <= d.Teams; ++t) {
        int sum = 0;
        for (int g = 0; g <= GoalF; ++g) {
            const int points = m.ReductionPoints[t][g];
            const int w = m.GoalMarks[t][g] != 0 && points > 0 ? points : 0;
            d.Weight[t][g] = w;
            sum += w;
            d.Cumulative[t][g] = w > 0 ? sum : 0;
        }
        d.Total[t] = sum;
        if (sum == 0) everyTeamWeighted = false;
    }
    return everyTeamWeighted;
}

// One draw per team in play, in team order: goal g with chance weight / total.
Row DrawRow(LongRun& longRun, const DrawTables& d) {
    Row row;
    for (int t = 1; t <= d.Teams; ++t) {
        const int r = longRun.Uniform(d.Total[t]);
        int goal = -1;
        for (int g = 0; g <= GoalF; ++g) {
            if (d.Weight[t][g] == 0) continue;
            goal = g;  // the highest weighted goal also takes a draw beyond the total
            if (r < d.Cumulative[t][g]) break;
        }
        row[t] = static_cast<Byte>(goal);
    }
    return row;
}

bool SameGoalsInPlay(const Row& a, const Row& b, int teams) {
    for (int t = 1; t <= teams; ++t)
        if (a[t] != b[t]) return false;
    return true;
}

// Writes the goals of the teams in play that a key holds; other bytes stay.
void StoreKey(Row& row, std::uint32_t key, int teams) {
    for (int t = teams; t >= 1; --t) {
        row[t] = static_cast<Byte>(key % 11);
        key /= 11;
    }
}

struct RunState {
    int Count = 0;
    bool Stop = false;
    bool Clicked = false;
    bool Full = false;
};

// The click check of one draw: a click stops the run after this draw but
// does not change whether the draw is kept.
void CheckForClick(EngineHost& host, LongRun& longRun, RunState& run) {
    if (!longRun.StopRequested()) return;
    run.Stop = true;
    run.Clicked = true;
    host.ShowReductionStopped(true);
}

// Called with the count just raised; the store holds MaxRows rows.
void CheckStoreFull(EngineHost& host, RunState& run) {
    if (run.Count != MaxRows) return;
    host.ShowMessage(ReducedStoreFullMessage);
    run.Stop = true;
    run.Full = true;
}

void RunFast(SystemModel& m, EngineHost& host, LongRun& longRun, const FilterSettings& s, const DrawTables& d,
             int target, RunState& run) {
    const int teams = d.Teams;
    // Computed rows stand in ascending key order; sort a copy anyway so the
    // search never depends on it.
    std::vector<std::uint32_t> keys(static_cast<std::size_t>(m.RowCount));
    for (int i = 1; i <= m.RowCount; ++i) keys[static_cast<std::size_t>(i - 1)] = RowKey(m.Rows[i], m.MatchCount);
    if (!std::is_sorted(keys.begin(), keys.end())) std::sort(keys.begin(), keys.end());
    std::vector<unsigned char> kept(keys.size(), 0);

    for (;;) {
        const Row row = DrawRow(longRun, d);
        const std::uint32_t key = RowKey(row, m.MatchCount);
        const auto it = std::lower_bound(keys.begin(), keys.end(), key);
        const bool computed = it != keys.end() && *it == key;
        const std::size_t at = static_cast<std::size_t>(it - keys.begin());

        bool accept = !(computed && kept[at] != 0);
        CheckForClick(host, longRun, run);
        if (accept) accept = RowPassesFilter(m, s, row);
        if (accept) accept = computed;
        if (accept) {
            kept[at] = 1;
            ++run.Count;
            if (run.Count == MaxRows) host.ShowReducedRowCount(run.Count);
            CheckStoreFull(host, run);
        }
        if (run.Count == target || run.Stop) break;
    }

    // The kept flags in key order are the kept rows sorted.
    int stored = 0;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (kept[i] != 0) StoreKey(m.ReducedRows[++stored], keys[i], teams);
    m.ReducedRowCount = run.Count;
    if (run.Count > 0) host.ShowReducedRowCount(run.Count);
}

void RunLiteral(SystemModel& m, EngineHost& host, LongRun& longRun, const FilterSettings& s, const DrawTables& d,
                int target, RunState& run) {
    const int teams = d.Teams;
    for (;;) {
        const Row row = DrawRow(longRun, d);
        bool accept = true;
        for (int i = 1; i <= m.ReducedRowCount; ++i)
            if (SameGoalsInPlay(m.ReducedRows[i], row, teams)) accept = false;
        CheckForClick(host, longRun, run);
        if (accept) accept = RowPassesFilter(m, s, row);
        if (accept) {
            bool computed = false;
            for (int i = 1; i <= m.RowCount && !computed; ++i) computed = SameGoalsInPlay(m.Rows[i], row, teams);
            accept = computed;
        }
        if (accept) {
            ++m.ReducedRowCount;
            for (int t = 1; t <= teams; ++t) m.ReducedRows[m.ReducedRowCount][t] = row[t];
            run.Count = m.ReducedRowCount;
            host.ShowReducedRowCount(run.Count);
            CheckStoreFull(host, run);
        }
        if (m.ReducedRowCount == target || run.Stop) break;
    }

    std::vector<std::uint32_t> keys(static_cast<std::size_t>(m.ReducedRowCount));
    for (int i = 1; i <= m.ReducedRowCount; ++i)
        keys[static_cast<std::size_t>(i - 1)] = RowKey(m.ReducedRows[i], m.MatchCount);
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            if (keys[j] < keys[i]) std::swap(keys[i], keys[j]);
    for (int i = 1; i <= m.ReducedRowCount; ++i)
        StoreKey(m.ReducedRows[i], keys[static_cast<std::size_t>(i - 1)], teams);
}

ReductionRun Reduce(SystemModel& m, EngineHost& host, LongRun& longRun, int target, bool literal) {
    ReductionRun result;
    if (target < 1 || target >= m.RowCount) {
        result.Result = ReductionResult::TargetRefused;
        return result;
    }

    DrawTables d;
    if (!BuildDrawTables(m, d)) {
        host.ShowMessage(PointsMissingMessage);
        result.Result = ReductionResult::PointsMissing;
        return result;
    }

    m.ReducedGoalPercent.Fill(0);
    m.ReducedRowCount = 0;
    // Switches, limit edits and the payout interval are read once, for the whole run.
    const FilterSettings s = PrepareRowFilter(m);
    result.LimitTextsTaken = s.LimitTextsTaken;

    RunState run;
    if (literal)
        RunLiteral(m, host, longRun, s, d, target, run);
    else
        RunFast(m, host, longRun, s, d, target, run);

    m.RowsReduced = 1;  // also when the run ended with no row
    result.Counts = RowCounts(m);
    if (run.Clicked)
        result.Result = ReductionResult::StoppedByClick;
    else if (run.Full)
        result.Result = ReductionResult::StoppedFull;
    return result;
}

}  // namespace

ReductionRun ReduceVarying(SystemModel& m, EngineHost& host, LongRun& run, int target) {
    return Reduce(m, host, run, target, false);
}

ReductionRun ReduceVaryingLiteral(SystemModel& m, EngineHost& host, LongRun& run, int target) {
    return Reduce(m, host, run, target, true);
}

}  // namespace vindra
