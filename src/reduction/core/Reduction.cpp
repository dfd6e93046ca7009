// The "Reducera" run, the straight reduction, the reduced distribution and
// the removal of a reduction.

#include "reduction/core/Reduction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/RowEngine.h"

namespace vindra {

namespace {

// Counts, for every team in play, how many reduced rows hold each goal, and
// turns the counts into whole percentages. The percentages of the teams out
// of play keep what they held.
void CountReducedDistribution(SystemModel& m) {
    m.ReducedGoalFrequency.Fill(0);
    const int teams = 2 * m.MatchCount;
    for (int i = 1; i <= m.ReducedRowCount; ++i)
        for (int t = 1; t <= teams; ++t) ++m.ReducedGoalFrequency[t][m.ReducedRows[i][t]];
    for (int t = 1; t <= teams; ++t)
        for (int g = 0; g <= GoalF; ++g)
            m.ReducedGoalPercent[t][g] = RoundedPercent(m.ReducedGoalFrequency[t][g], m.ReducedRowCount);
}

}  // namespace

int RoundedPercent(long long part, long long whole) {
    if (whole == 0) return 0;
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<double>(part) * 100.0 / static_cast<double>(whole)));
}

std::uint32_t RowKey(const Row& row, int matchCount) {
    std::uint32_t key = 0;
    for (int t = 1; t <= 2 * matchCount; ++t) key = key * 11 + row[t];
    return key;
}

ReductionRun RunReduction(SystemModel& m, EngineHost& host, LongRun& run, ReductionMethod method) {
    const int target = m.ReductionTarget;
    // A reduction must leave out at least one row and keep at least one.
    const bool tooHigh = target >= m.RowCount;
    const bool tooLow = target < 1;
    if (tooHigh || tooLow) {
        ReductionRun refused;
        refused.Result = ReductionResult::TargetRefused;
        if (tooHigh) refused.Messages.push_back(TargetTooHighMessage);
        if (tooLow) refused.Messages.push_back(TargetTooLowMessage);
        return refused;
    }

    host.ShowReductionStopped(false);
    ReductionRun result;
    {
        // The hourglass, back to the default cursor on every way out.
        LongRunScope busy(run);
        // A new row set makes any built coupons stale.
        m.CouponsBuilt = 0;
        host.DisableCopiesButton();
        if (method == ReductionMethod::Varying)
            result = ReduceVarying(m, host, run, target);
        else
            result.Result = ReduceStraight(m, host, run, target);
    }
    if (Refused(result.Result)) return result;

    // A varying run stopped before its first row leaves RowsReduced = 1 with
    // no rows; the earlier distribution, coupon count and removal button stay.
    if (m.ReducedRowCount > 0) {
        CountReducedDistribution(m);
        m.RowsReduced = 1;
        m.CouponCount = m.ReducedRowCount;
        m.CouponsBuilt = 0;
        result.Kept = ReductionKept{m.ReducedGoalPercent, RowCounts(m), m.CouponCount, m.RowCount};
    }
    return result;
}

ReductionResult ReduceStraight(SystemModel& m, EngineHost& host, LongRun& run, int target) {
    const int n = m.RowCount;
    if (target < 1 || target >= n) return ReductionResult::TargetRefused;

    // Mark the smaller side: the rows kept, or the rows left out.
    const int k = std::min(target, n - target);
    const bool markedAreKept = !(n - target < target);
    std::vector<unsigned char> marked(static_cast<std::size_t>(n) + 1, 0);
    for (int count = 0; count < k;) {
        const int r = run.Uniform(n);
        if (r < 0 || r >= n || marked[static_cast<std::size_t>(r) + 1]) continue;
        marked[static_cast<std::size_t>(r) + 1] = 1;
        ++count;
    }

    int stored = 0;
    for (int i = 1; i <= n; ++i)
        if ((marked[static_cast<std::size_t>(i)] != 0) == markedAreKept) m.ReducedRows[++stored] = m.Rows[i];
    m.ReducedRowCount = target;
    host.ShowReducedRowCount(target);
    return ReductionResult::Reduced;
}

ReductionRemoved RemoveAllReduction(SystemModel& m) {
    m.RowsReduced = 0;
    m.CouponCount = m.RowCount;
    m.CouponsBuilt = 0;
    return ReductionRemoved{RowCounts(m), m.RowCount, m.CouponCount};
}

}  // namespace vindra
