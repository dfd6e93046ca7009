// The row filter: the one definition of every condition kind's row test.
// PrepareRowFilter runs once per computation, RowPassesFilter once per row.

#include "model/FilterRules.h"
#include "model/RowEngine.h"

namespace vindra {

namespace {

// Takes the six limit texts into the limits. Every text is checked and
// clamped first, so a bad text never leaves the limits half converted. The
// texts are then the values used, and the edits show them.
bool TakeGoalLimits(SystemModel& m) {
    // With no limit texts the function returns false, so LimitTextsTaken stays false and the edits
    // are left alone.
    if (!m.LimitTexts) return false;  // no edits: the model's limits stand
    const int total = TotalGoalsBound(m.MatchCount);
    const int side = SideGoalsBound(m.MatchCount);
    const GoalLimitTexts& t = *m.LimitTexts;
    // Each text is clamped against the model's current limit and the bound for the match count;
    // total limits use the total bound and home and away limits use the side bound.
    const int totalMin = ClampGoalLimitText(t[0], m.TotalGoalsMin, total);
    const int totalMax = ClampGoalLimitText(t[1], m.TotalGoalsMax, total);
    const int homeMin = ClampGoalLimitText(t[2], m.HomeGoalsMin, side);
    const int homeMax = ClampGoalLimitText(t[3], m.HomeGoalsMax, side);
    const int awayMin = ClampGoalLimitText(t[4], m.AwayGoalsMin, side);
    const int awayMax = ClampGoalLimitText(t[5], m.AwayGoalsMax, side);
    m.TotalGoalsMin = static_cast<Byte>(totalMin);
    m.TotalGoalsMax = static_cast<Byte>(totalMax);
    m.HomeGoalsMin = static_cast<Byte>(homeMin);
    m.HomeGoalsMax = static_cast<Byte>(homeMax);
    m.AwayGoalsMin = static_cast<Byte>(awayMin);
    m.AwayGoalsMax = static_cast<Byte>(awayMax);
    m.LimitTexts = GoalLimitTexts{std::to_string(totalMin), std::to_string(totalMax), std::to_string(homeMin),
                                  std::to_string(homeMax),  std::to_string(awayMin),  std::to_string(awayMax)};
    return true;
}

}  // namespace

FilterSettings PrepareRowFilter(SystemModel& m) {
    FilterSettings s;
    s.Switches = m.Switches;

    const int mc = m.MatchCount;
    // A slot counts as in use when any count entry 0..mc is 1; entries above mc are ignored
    // because a row of mc matches cannot reach them. A family is in use when any of its 100 slots
    // is.
    for (int c = 1; c <= 100; ++c) {
        for (int n = 0; n <= mc; ++n)
            if (m.AnyMatchResultCounts[c][n] == 1) s.AnySlotInUse[c] = true;
        s.AnyFamilyInUse = s.AnyFamilyInUse || s.AnySlotInUse[c];
    }
    for (int c = 1; c <= 100; ++c) {
        for (int n = 0; n <= mc; ++n)
            if (m.PerMatchResultCounts[c][n] == 1) s.PerSlotInUse[c] = true;
        s.PerFamilyInUse = s.PerFamilyInUse || s.PerSlotInUse[c];
    }

    // These flags let RowPassesFilter skip groups 7, 8 and 10 when every entry allows. Unlike the
    // slots, they scan every match up to MaxMatches, not just the live ones.
    for (int mm = 1; mm <= MaxMatches; ++mm)
        for (int sign = 1; sign <= 3; ++sign)
            if (m.MatchSignAllowed[mm][sign] == 0) s.SignRule = true;
    for (int kind = 1; kind <= 3; ++kind)
        for (int n = 0; n <= 4; ++n)
            if (m.SignCountAllowed[kind][n] == 0) s.SignCountRule = true;
    for (int mm = 1; mm <= MaxMatches; ++mm)
        for (int g = 0; g <= 20; ++g)
            if (m.MatchGoalsAllowed[mm][g] == 0) s.MatchGoalsRule = true;

    s.LimitTextsTaken = TakeGoalLimits(m);

    // The payout group is treated as off only when the maximum is PayoutGroupOffMax and the
    // minimum is 0.
    s.PayoutOff = m.PayoutMax == PayoutGroupOffMax && m.PayoutMin == 0;
    return s;
}

// The groups run in a fixed order and the first failure returns false. Zero shares are raised only
// after group 13, so a row rejected earlier raises nothing.
bool RowPassesFilter(SystemModel& m, const FilterSettings& s, const Row& row) {
    const int mc = m.MatchCount;
    const int teams = 2 * mc;

    // 1. Letter groups.
    if (s.Switches.Letter) {
        // In groups 1 to 4, a Counts entry of 1 forbids that count. If LetterConditionCounts[c][2]
        // is 1 and exactly two teams have a marked letter, the row fails.
        for (int c = 1; c <= 20; ++c) {
            if (m.LetterConditionActive[c] != 1) continue;
            int n = 0;
            for (int t = 1; t <= teams; ++t) {
                // Letter 0 means the goal has no letter, and such a team is never counted.
                const int l = LetterOf(m, t, row[t]);
                if (l != 0 && m.LetterConditionMarks[c][t][l] == 1) ++n;
            }
            if (m.LetterConditionCounts[c][n] == 1) return false;
        }
    }

    // 2. Goal conditions.
    if (s.Switches.Goal) {
        for (int c = 1; c <= 20; ++c) {
            if (m.GoalConditionActive[c] != 1) continue;
            int n = 0;
            for (int t = 1; t <= teams; ++t)
                if (m.GoalConditionMarks[c][t][row[t]] == 1) ++n;
            if (m.GoalConditionCounts[c][n] == 1) return false;
        }
    }

    // 3. Team conditions.
    if (s.Switches.Team) {
        for (int c = 1; c <= 20; ++c) {
            if (m.TeamConditionActive[c] != 1) continue;
            // Starting hi at 0 and lo at 10 lets the first counted team's goals set both.
            int n = 0, sum = 0, hi = 0, lo = 10;
            for (int t = 1; t <= teams; ++t) {
                if (m.TeamConditionTeams[c][t] != 1) continue;
                const int g = row[t];
                if (m.TeamConditionGoalsMin[c] <= g && g <= m.TeamConditionGoalsMax[c]) ++n;
                sum += g;
                if (g > hi) hi = g;
                if (g < lo) lo = g;
            }
            if (m.TeamConditionCounts[c][n] == 1) return false;
            if (sum < m.TeamConditionTotalMin[c] || sum > m.TeamConditionTotalMax[c]) return false;
            // Goals 1, 3 and 0 on the chosen teams give hi 3, lo 0 and a spread of 3; the sum, 4,
            // is checked against its own interval.
            const int spread = hi - lo;
            if (spread < m.TeamConditionSpreadMin[c] || spread > m.TeamConditionSpreadMax[c]) return false;
        }
    }

    // 4. Match conditions.
    if (s.Switches.Match) {
        for (int c = 1; c <= 20; ++c) {
            if (m.MatchConditionActive[c] != 1) continue;
            int e = 0, sum = 0, k = 0;
            for (int mm = 1; mm <= mc; ++mm) {
                if (m.MatchConditionMatches[c][mm] != 1) continue;
                // Match mm pairs home team 2mm-1 with away team 2mm, so match 2 is teams 3 and 4.
                const int h = row[2 * mm - 1], a = row[2 * mm];
                const int goals = h + a, diff = AbsDiff(h, a);
                if (m.MatchConditionGoalsMin[c] <= goals && goals <= m.MatchConditionGoalsMax[c]) ++e;
                sum += goals;
                if (m.MatchConditionDiffMin[c] <= diff && diff <= m.MatchConditionDiffMax[c]) ++k;
            }
            if (m.MatchConditionGoalsCounts[c][e] == 1) return false;
            if (sum < m.MatchConditionTotalMin[c] || sum > m.MatchConditionTotalMax[c]) return false;
            if (m.MatchConditionDiffCounts[c][k] == 1) return false;
        }
    }

    // 5. Group conditions.
    if (s.Switches.Group) {
        // Here the sense is reversed: an Allowed entry of 0 forbids the count. The entries are
        // indexed by how many matches have a marked sign, goal sum or goal difference.
        int signs = 0, sums = 0, diffs = 0;
        for (int mm = 1; mm <= mc; ++mm) {
            const int h = row[2 * mm - 1], a = row[2 * mm];
            if (m.GroupSignMarks[mm][SignIndex(h, a)] == 1) ++signs;
            if (m.GroupGoalSumMarks[mm][h + a] == 1) ++sums;
            if (m.GroupGoalDiffMarks[mm][AbsDiff(h, a)] == 1) ++diffs;
        }
        if (m.GroupSignCountAllowed[signs] == 0 || m.GroupGoalSumCountAllowed[sums] == 0 ||
            m.GroupGoalDiffCountAllowed[diffs] == 0)
            return false;
    }

    // 6. Number of A, B, C and D letters.
    {
        int count[5] = {0, 0, 0, 0, 0};
        // count[0] collects teams whose goal has no letter and is never checked.
        for (int t = 1; t <= teams; ++t) ++count[LetterOf(m, t, row[t])];
        for (int l = 1; l <= 4; ++l)
            if (m.LetterCountAllowed[l][count[l]] == 0) return false;
    }

    // 7. Sign of each match.
    if (s.SignRule) {
        for (int mm = 1; mm <= mc; ++mm)
            if (m.MatchSignAllowed[mm][SignIndex(row[2 * mm - 1], row[2 * mm])] == 0) return false;
    }

    // 8. Number of home wins, draws and away wins.
    if (s.SignCountRule) {
        int count[4] = {0, 0, 0, 0};
        // Counts matches by sign kind, which the check reads as kinds 1 to 3.
        for (int mm = 1; mm <= mc; ++mm) ++count[SignIndex(row[2 * mm - 1], row[2 * mm])];
        for (int kind = 1; kind <= 3; ++kind)
            if (m.SignCountAllowed[kind][count[kind]] == 0) return false;
    }

    // 9. Total, home and away goal limits.
    {
        // Home goals sum the odd teams and away goals the even teams. Results 2-1 and 0-0 give
        // home 2, away 1 and total 3.
        int home = 0, away = 0;
        for (int mm = 1; mm <= mc; ++mm) {
            home += row[2 * mm - 1];
            away += row[2 * mm];
        }
        const int total = home + away;
        if (total > m.TotalGoalsMax || total < m.TotalGoalsMin) return false;
        if (home > m.HomeGoalsMax || home < m.HomeGoalsMin) return false;
        if (away > m.AwayGoalsMax || away < m.AwayGoalsMin) return false;
    }

    // 10. Total goals of each match.
    if (s.MatchGoalsRule) {
        // The index is the match's total goals, so it can reach 20 when both teams score 10.
        for (int mm = 1; mm <= mc; ++mm)
            if (m.MatchGoalsAllowed[mm][row[2 * mm - 1] + row[2 * mm]] == 0) return false;
    }

    // 11. Goal difference of each match.
    for (int mm = 1; mm <= mc; ++mm)
        if (m.MatchDiffAllowed[mm][AbsDiff(row[2 * mm - 1], row[2 * mm])] == 0) return false;

    // 12. Result conditions: the any-match family, then the per-match family.
    if (s.Switches.Result) {
        // Only the slots marked in use by PrepareRowFilter are read. o counts the live matches
        // whose result code is marked in slot c, and a Counts entry of 1 at o rejects the row. The
        // per-match family reads marks separately for each match.
        if (s.AnyFamilyInUse) {
            for (int c = 1; c <= 100; ++c) {
                if (!s.AnySlotInUse[c]) continue;
                int o = 0;
                for (int mm = 1; mm <= mc; ++mm)
                    if (m.AnyMatchResultMarks[c][ResultCodeOf(row[2 * mm - 1], row[2 * mm])] == 1) ++o;
                if (m.AnyMatchResultCounts[c][o] == 1) return false;
            }
        }
        if (s.PerFamilyInUse) {
            for (int c = 1; c <= 100; ++c) {
                if (!s.PerSlotInUse[c]) continue;
                int o = 0;
                for (int mm = 1; mm <= mc; ++mm)
                    if (m.PerMatchResultMarks[mm][c][ResultCodeOf(row[2 * mm - 1], row[2 * mm])] == 1) ++o;
                if (m.PerMatchResultCounts[c][o] == 1) return false;
            }
        }
    }

    // 13. Goal-digit patterns.
    if (s.Switches.Digit) {
        int count[11] = {};
        // Counts how many teams hold each goal value 0..10; the digit patterns judge the shape of
        // these counts.
        for (int t = 1; t <= teams; ++t) ++count[row[t]];
        if (!DigitPatternsPass(m.DigitPatterns, DigitShapeOfCounts(count, 11))) return false;
    }

    // Every row that gets here raises the zero shares, whether or not the
    // payout group is on; the estimate below then never divides by zero.
    for (auto& team : m.PublicDistribution)
        for (auto& share : team)
            if (share == 0) share = 1;

    // 14. Payout interval.
    if (s.Switches.Payout && !s.PayoutOff) {
        // The product multiplies the effective shares of the row's goals, one for each live team.
        // PayoutWithin compares it, together with the numerator for the match count, against
        // PayoutMin and PayoutMax.
        std::uint64_t product = 1;
        for (int t = 1; t <= teams; ++t)
            product *= static_cast<std::uint64_t>(EffectiveShare(m.PublicDistribution[t][row[t]]));
        if (!PayoutWithin(PayoutNumerator(mc), product, m.PayoutMin, m.PayoutMax)) return false;
    }
    // Passing only reports success; the caller stores the row.
    return true;
}

}  // namespace vindra
