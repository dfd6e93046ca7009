/*
 * Pins the row filter to counts worked out by hand: each case sets one condition group on two
 * fully marked matches, and RunBoth must give that count from both the plain walk and the pruned
 * search. Further tests call PrepareRowFilter and RowPassesFilter on single rows to check
 * goal-digit patterns. Others check that payout bounds are inclusive on exact estimates and that
 * zero public shares are raised only once a row passes the goal-digit group. The last tests check
 * how typed goal limits are parsed, clamped and written back through the host.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixtures.h"
#include "model/FilterRules.h"

namespace vindra {
namespace {

using testing::MarkAllGoals;
using testing::RecordingHost;
using testing::RunBoth;

// A named setup applied to a freshly reset model, and the number of rows it must leave; Setup may
// also use the host.
struct FilterCase {
    const char* Name;
    std::function<void(SystemModel&, RecordingHost&)> Setup;
    int Rows;
};

// Two matches, every goal marked (11^4 = 14,641 candidates), one condition
// group switched on at a time. The counts are worked out by hand.
const FilterCase FilterCases[] = {
    {"defaults", [](SystemModel&, RecordingHost&) {}, 14641},
    {"letter group: switch off",
     [](SystemModel& m, RecordingHost&) {
         // The condition is filled in but Switches.Letter stays off, so nothing is removed.
         m.LetterConditionActive[1] = 1;
         for (int t = 1; t <= 4; ++t) m.LetterConditionMarks[1][t][LetterA] = 1;
         m.LetterConditionCounts[1][0] = 1;
     },
     14641},
    {"letter group: some team on an A goal",
     [](SystemModel& m, RecordingHost&) {
         m.LetterConditionActive[1] = 1;
         for (int t = 1; t <= 4; ++t) m.LetterConditionMarks[1][t][LetterA] = 1;
         m.LetterConditionCounts[1][0] = 1;
         // With the switch on, a marked count forbids that many hits: the expected count drops the
         // 8^4 rows where no team sits on an A goal.
         m.Switches.Letter = true;
     },
     14641 - 8 * 8 * 8 * 8},
    {"goal condition: some team scores 0",
     [](SystemModel& m, RecordingHost&) {
         m.GoalConditionActive[1] = 1;
         for (int t = 1; t <= 4; ++t) m.GoalConditionMarks[1][t][0] = 1;
         // Forbidding count 0 removes the rows where no team scores 0, which number 10^4.
         m.GoalConditionCounts[1][0] = 1;
         m.Switches.Goal = true;
     },
     14641 - 10000},
    {"team condition: teams 1 and 2 at most 1 goal together",
     [](SystemModel& m, RecordingHost&) {
         m.TeamConditionActive[1] = 1;
         m.TeamConditionTeams[1][1] = m.TeamConditionTeams[1][2] = 1;
         // Only the team totals 0-0, 0-1 and 1-0 pass, times 121 results for match 2.
         m.TeamConditionTotalMax[1] = 1;
         m.Switches.Team = true;
     },
     3 * 121},
    {"team condition: teams 1 and 2 score alike",
     [](SystemModel& m, RecordingHost&) {
         m.TeamConditionActive[1] = 1;
         m.TeamConditionTeams[1][1] = m.TeamConditionTeams[1][2] = 1;
         // A spread of 0 means equal goals: 11 pairs times 121.
         m.TeamConditionSpreadMax[1] = 0;
         m.Switches.Team = true;
     },
     11 * 121},
    {"team condition: every team scores 5 or more",
     [](SystemModel& m, RecordingHost&) {
         m.TeamConditionActive[1] = 1;
         for (int t = 1; t <= 4; ++t) m.TeamConditionTeams[1][t] = 1;
         m.TeamConditionGoalsMin[1] = 5;
         // Forbidding counts 0 to 3 means all four teams must score from 5 to 10, which gives 6^4
         // rows.
         for (int n = 0; n <= 3; ++n) m.TeamConditionCounts[1][n] = 1;
         m.Switches.Team = true;
     },
     6 * 6 * 6 * 6},
    {"team condition covering no live team",
     [](SystemModel& m, RecordingHost&) {
         m.TeamConditionActive[1] = 1;
         // Team 5 is out of play with two matches, and the case expects every row to be rejected.
         m.TeamConditionTeams[1][5] = 1;
         m.Switches.Team = true;
     },
     0},
    {"match condition: match 1 without goals",
     [](SystemModel& m, RecordingHost&) {
         m.MatchConditionActive[1] = 1;
         m.MatchConditionMatches[1][1] = 1;
         // A goal maximum of 0 with count 0 forbidden leaves match 1 only at 0 - 0, which gives
         // 121 rows.
         m.MatchConditionGoalsMax[1] = 0;
         m.MatchConditionGoalsCounts[1][0] = 1;
         m.Switches.Match = true;
     },
     121},
    {"match condition: at most 1 goal in both matches",
     [](SystemModel& m, RecordingHost&) {
         m.MatchConditionActive[1] = 1;
         m.MatchConditionMatches[1][1] = m.MatchConditionMatches[1][2] = 1;
         // All four teams together score at most 1 goal: one row with no goals and four with a
         // single goal.
         m.MatchConditionTotalMax[1] = 1;
         m.Switches.Match = true;
     },
     5},
    {"match condition: match 1 not a draw",
     [](SystemModel& m, RecordingHost&) {
         m.MatchConditionActive[1] = 1;
         m.MatchConditionMatches[1][1] = 1;
         m.MatchConditionDiffMax[1] = 0;
         // Difference 0 with count 1 forbidden rules out the 11 draws of match 1, leaving 110 x
         // 121.
         m.MatchConditionDiffCounts[1][1] = 1;
         m.Switches.Match = true;
     },
     110 * 121},
    {"group condition: some draw",
     [](SystemModel& m, RecordingHost&) {
         // Sign 2 is the draw; forbidding count 0 demands at least one draw, removing the 110 x
         // 110 rows without one.
         m.GroupSignMarks[1][2] = m.GroupSignMarks[2][2] = 1;
         m.GroupSignCountAllowed[0] = 0;
         m.Switches.Group = true;
     },
     14641 - 110 * 110},
    {"group condition: exactly one match without goals",
     [](SystemModel& m, RecordingHost&) {
         m.GroupGoalSumMarks[1][0] = m.GroupGoalSumMarks[2][0] = 1;
         // With counts 0 and 2 forbidden, exactly one match ends 0 - 0: 2 ways to choose it times
         // 120 results for the other.
         m.GroupGoalSumCountAllowed[0] = m.GroupGoalSumCountAllowed[2] = 0;
         m.Switches.Group = true;
     },
     2 * 120},
    {"letter count: some D", [](SystemModel& m, RecordingHost&) { m.LetterCountAllowed[LetterD][0] = 0; },
     14641 - 9 * 9 * 9 * 9},
    {"sign: no draw in match 1", [](SystemModel& m, RecordingHost&) { m.MatchSignAllowed[1][2] = 0; }, 13310},
    {"sign count: not two home wins", [](SystemModel& m, RecordingHost&) { m.SignCountAllowed[1][2] = 0; },
     14641 - 55 * 55},
    {"total goals at most 3, typed in the edit",
     [](SystemModel& m, RecordingHost&) { m.LimitTexts = GoalLimitTexts{"0", "3", "0", "20", "0", "20"}; }, 35},
    {"home goals at least 20", [](SystemModel& m, RecordingHost&) { m.HomeGoalsMin = 20; }, 121},
    {"match goals: match 2 not 0 - 0", [](SystemModel& m, RecordingHost&) { m.MatchGoalsAllowed[2][0] = 0; },
     14641 - 121},
    {"difference: match 1 not even", [](SystemModel& m, RecordingHost&) { m.MatchDiffAllowed[1][0] = 0; }, 13310},
    {"any-match result: some 0 - 0",
     [](SystemModel& m, RecordingHost&) {
         // Either match at 0 - 0: 121 + 121 rows, less the one row counted twice.
         m.AnyMatchResultMarks[1][ResultCodeOf(0, 0)] = 1;
         m.AnyMatchResultCounts[1][0] = 1;
         m.Switches.Result = true;
     },
     121 + 121 - 1},
    {"per-match result: match 1 ends 1 - 0",
     [](SystemModel& m, RecordingHost&) {
         // Result marks are kept per match; clearing match 2's slot leaves only match 1 able to
         // hit, so match 1 must end 1 - 0.
         m.PerMatchResultMarks[1][1][ResultCodeOf(1, 0)] = 1;
         m.PerMatchResultMarks[2][1][ResultCodeOf(1, 0)] = 0;
         m.PerMatchResultCounts[1][0] = 1;
         m.Switches.Result = true;
     },
     121},
    {"result slot forbidding only a count above the match count",
     [](SystemModel& m, RecordingHost&) {
         m.AnyMatchResultMarks[1][ResultCodeOf(0, 0)] = 1;
         // Two matches can hit at most twice, so forbidding count 3 removes nothing.
         m.AnyMatchResultCounts[1][3] = 1;
         m.Switches.Result = true;
     },
     14641},
    {"digits: two pairs must occur",
     [](SystemModel& m, RecordingHost&) {
         // State 1 means the pattern must occur: C(11,2) = 55 value pairs x 6 arrangements = 330.
         m.DigitPatterns[tvapar] = 1;
         m.Switches.Digit = true;
     },
     330},
    {"digits: a pair must not occur",
     [](SystemModel& m, RecordingHost&) {
         // State 3 forbids the pattern; 7,920 all-distinct rows, 440 with a triple and 11 with
         // four alike remain, so rows with two pairs are removed as well.
         m.DigitPatterns[ettpar] = 3;
         m.Switches.Digit = true;
     },
     11 * 10 * 9 * 8 + 11 * 10 * 4 + 11},
    {"digits: a triple must occur",
     [](SystemModel& m, RecordingHost&) {
         // 11 values x 10 values for the odd goal x 4 positions for it.
         m.DigitPatterns[entriss] = 1;
         m.Switches.Digit = true;
     },
     11 * 10 * 4},
    {"digits: switch off", [](SystemModel& m, RecordingHost&) { m.DigitPatterns[tvapar] = 1; }, 14641},
    {"payout: every row estimated at 6,500, maximum 6,499",
     [](SystemModel& m, RecordingHost&) {
         // A share of 10 on every goal gives a product of 10^4 over 10^8, so 0.65 / 10^-4 = 6,500
         // for every row.
         m.PublicDistribution.Fill(10);
         m.PayoutMax = 6499;
         m.Switches.Payout = true;
     },
     0},
    {"payout: every row estimated at 6,500, maximum 6,500",
     [](SystemModel& m, RecordingHost&) {
         m.PublicDistribution.Fill(10);
         // The maximum is inclusive, so all rows stay.
         m.PayoutMax = 6500;
         m.Switches.Payout = true;
     },
     14641},
    {"payout: switch off",
     [](SystemModel& m, RecordingHost&) {
         m.PublicDistribution.Fill(10);
         // Without Switches.Payout the bound is ignored.
         m.PayoutMax = 6499;
     },
     14641},
};

TEST(RowFilter, EachGroupAloneOverTwoFullyMarkedMatches) {
    auto model = CreateModel();
    for (const FilterCase& c : FilterCases) {
        // Each case starts from a reset model with two matches, every goal marked and limits of 40
        // and 20 that cut nothing.
        InitializeVariables(*model);
        SystemModel& m = *model;
        m.MatchCount = 2;
        m.TotalGoalsMax = 40;
        m.HomeGoalsMax = m.AwayGoalsMax = 20;
        MarkAllGoals(m);
        RecordingHost host;
        c.Setup(m, host);
        const auto [walk, fast] = RunBoth(m, host);
        EXPECT_EQ(walk.Rows.size(), static_cast<std::size_t>(c.Rows)) << c.Name << " (walk)";
        EXPECT_EQ(fast.Rows.size(), static_cast<std::size_t>(c.Rows)) << c.Name << " (fast)";
        EXPECT_TRUE(walk == fast) << c.Name;
    }
}

// The goal-digit group on single rows of four teams.
TEST(RowFilter, DigitPatternsCountTriplesAndFoursApartFromPairs) {
    // State is written over a neutral 2 in every other pattern slot; per the cases, 1 requires the
    // pattern and 3 forbids it.
    struct DigitCase {
        int Goals[4];
        int Pattern;
        int State;
        bool Passes;
    };
    const DigitCase cases[] = {
        {{1, 1, 1, 2}, ettpar, 1, false},  // a triple is not a pair
        {{1, 1, 1, 2}, entriss, 1, true},    {{1, 1, 2, 2}, tvapar, 1, true},
        {{1, 1, 2, 2}, trissopar, 1, false}, {{3, 3, 3, 3}, ettfyrtal, 1, true},
        {{3, 3, 3, 3}, ettpar, 1, false},  // a four of a kind is not a pair
        {{3, 3, 3, 3}, ettfyrtal, 3, false}, {{0, 5, 9, 10}, ettpar, 3, true},
        {{0, 5, 9, 10}, singlar, 1, true},  // never tested
    };
    auto model = CreateModel();
    SystemModel& m = *model;
    m.MatchCount = 2;
    RecordingHost host;
    m.Switches.Digit = true;
    for (const DigitCase& c : cases) {
        m.DigitPatterns.Fill(2);
        m.DigitPatterns[c.Pattern] = c.State;
        // Settings are prepared again for each case because the patterns have changed.
        const FilterSettings s = PrepareRowFilter(m, host);
        Row row;
        // Row is indexed from 1, and only the four live teams are set.
        for (int t = 1; t <= 4; ++t) row[t] = static_cast<Byte>(c.Goals[t - 1]);
        EXPECT_EQ(RowPassesFilter(m, s, row), c.Passes)
            << c.Goals[0] << c.Goals[1] << c.Goals[2] << c.Goals[3] << " pattern " << c.Pattern;
    }
}

// One candidate row per case, from its teams' shares; the estimate is
// 0.65 / (product of shares / 10^(4 x matches)).
TEST(RowFilter, PayoutBoundsAreExactAndInclusive) {
    struct PayoutCase {
        const char* Name;
        int Matches;
        int Shares[8];
        Integer Min, Max;
        bool Passes;
    };
    const PayoutCase cases[] = {
        // 65 x 10^7 as the product: estimated at exactly 10,000,000.
        {"maximum 9,999,999 rejects 10,000,000", 4, {65, 10, 10, 10, 10, 10, 10, 10}, 0, 9999999, false},
        {"maximum 10,000,000 sets no bound", 4, {65, 10, 10, 10, 10, 10, 10, 10}, 0, 10000000, true},
        {"exactly at the minimum", 4, {65, 10, 10, 10, 10, 10, 10, 10}, 10000000, 10000000, true},
        {"one above the minimum", 4, {65, 10, 10, 10, 10, 10, 10, 10}, 10000001, 10000000, false},
        // 65,000 as the product of two matches: estimated at exactly 1,000.
        {"exactly at the maximum", 2, {65, 10, 10, 10}, 0, 1000, true},
        {"just under the maximum", 2, {65, 10, 10, 10}, 0, 999, false},
        {"exactly at both bounds", 2, {65, 10, 10, 10}, 1000, 1000, true},
        {"just over the minimum", 2, {65, 10, 10, 10}, 1001, 2000, false},
        // 13 x 50 x 10^4 over three matches: exactly 100,000.
        {"three matches at the maximum", 3, {13, 50, 10, 10, 10, 10}, 0, 100000, true},
        {"three matches over the maximum", 3, {13, 50, 10, 10, 10, 10}, 0, 99999, false},
        // A zero share counts as 1: 65 x 10^6 / 1,000 = 65,000.
        {"zero share counts as 1", 2, {0, 10, 10, 10}, 65000, 10000000, true},
        {"zero share counts as 1, minimum above", 2, {0, 10, 10, 10}, 65001, 10000000, false},
        // A share above 100 counts as 100: 65 x 10^6 / 650,000 = 100.
        {"share above 100 counts as 100", 2, {65, 200, 10, 10}, 100, 100, true},
    };
    auto model = CreateModel();
    for (const PayoutCase& c : cases) {
        InitializeVariables(*model);
        SystemModel& m = *model;
        m.MatchCount = static_cast<Byte>(c.Matches);
        // Each team t gets one mark at goal t % 11 with its share there, so exactly one candidate
        // exists and Shares alone fix its estimate.
        for (int t = 1; t <= 2 * c.Matches; ++t) {
            m.GoalMarks[t][t % 11] = LetterA;
            m.PublicDistribution[t][t % 11] = static_cast<Byte>(c.Shares[t - 1]);
        }
        m.PayoutMin = c.Min;
        m.PayoutMax = c.Max;
        RecordingHost host;
        m.Switches.Payout = true;
        const auto [walk, fast] = RunBoth(m, host);
        EXPECT_EQ(walk.Rows.size(), c.Passes ? 1u : 0u) << c.Name << " (walk)";
        EXPECT_EQ(fast.Rows.size(), c.Passes ? 1u : 0u) << c.Name << " (fast)";
    }
}

// Goals 1 and 2 for four teams give 16 candidates; the zero at team 1, goal 1 lies on a candidate,
// while the one at team 7, goal 10 does not.
TEST(RowFilter, ZeroSharesRaisedOnlyByARowThatPassesTheGoalDigitGroup) {
    struct ShareCase {
        const char* Name;
        std::function<void(SystemModel&, RecordingHost&)> Setup;
        bool Raised;
        bool Rows;
    };
    const ShareCase cases[] = {
        {"rows pass, payout off", [](SystemModel&, RecordingHost&) {}, true, true},
        {"no row passes the quick conditions", [](SystemModel& m, RecordingHost&) { m.MatchDiffAllowed[1].Fill(0); },
         false, false},
        {"no row passes the digit group",
         [](SystemModel& m, RecordingHost&) {
             // Seven equal goals cannot occur among four teams, so no row passes the digit group
             // and no share is raised.
             m.DigitPatterns[sjutal] = 1;
             m.Switches.Digit = true;
         },
         false, false},
        {"rows pass group 13 but no row passes the payout",
         [](SystemModel& m, RecordingHost&) {
             // No estimate reaches 2,000,000,000, so rows pass the digit group and raise the
             // zeros, yet none survives the payout.
             m.PayoutMin = 2000000000;
             m.Switches.Payout = true;
         },
         true, false},
    };
    auto model = CreateModel();
    for (const ShareCase& c : cases) {
        InitializeVariables(*model);
        SystemModel& m = *model;
        m.MatchCount = 2;
        m.TotalGoalsMax = 40;
        m.HomeGoalsMax = m.AwayGoalsMax = 20;
        for (int t = 1; t <= 4; ++t) m.GoalMarks[t][1] = m.GoalMarks[t][2] = LetterB;
        m.PublicDistribution.Fill(30);
        m.PublicDistribution[1][1] = 0;
        m.PublicDistribution[7][10] = 0;  // out of play, raised all the same
        // A share above 100 stays as stored; only the payout estimate treats it as 100.
        m.PublicDistribution[2][2] = 150;
        RecordingHost host;
        c.Setup(m, host);
        const auto [walk, fast] = RunBoth(m, host);
        // Both searches must agree on raising: the zero shares become 1 or stay 0 together, and
        // other shares are left untouched.
        for (const auto* state : {&walk, &fast}) {
            EXPECT_EQ(state->Shares[1][1], c.Raised ? 1 : 0) << c.Name;
            EXPECT_EQ(state->Shares[7][10], c.Raised ? 1 : 0) << c.Name;
            EXPECT_EQ(state->Shares[2][2], 150) << c.Name;
            EXPECT_EQ(state->Shares[3][3], 30) << c.Name;
            EXPECT_EQ(!state->Rows.empty(), c.Rows) << c.Name;
        }
    }
}

TEST(RowFilter, GoalLimitTextsAreClampedOrKeptNeverHalfTaken) {
    struct LimitCase {
        const char* Name;
        int Matches;
        GoalLimitTexts Texts;  // EMinmal, EMaxmal, EMinmalH, EMaxmalH, EMinmalB, EMaxmalB
        int Expected[6];       // the same order
    };
    // The model holds 1, 50, 2, 25, 3, 26 before each case.
    const LimitCase cases[] = {
        {"clamped and kept, three matches", 3, {"-3", "70", "x", "35", "", "7"}, {0, 60, 2, 30, 3, 7}},
        {"every text garbage", 4, {"a", "1.5", "--2", "0x10", "+", " "}, {1, 50, 2, 25, 3, 26}},
        {"huge numbers, two matches",
         2,
         {"99999999999999999999", "41", "-99999999999", "21", "20", "0"},
         {40, 40, 0, 20, 20, 0}},
        {"valid numbers taken", 4, {"5", "60", "0", "40", "1", "39"}, {5, 60, 0, 40, 1, 39}},
    };
    auto model = CreateModel();
    for (const LimitCase& c : cases) {
        SystemModel& m = *model;
        m.MatchCount = static_cast<Byte>(c.Matches);
        // The model is reused without a reset, so the six limits are restored before each case.
        m.TotalGoalsMin = 1, m.TotalGoalsMax = 50, m.HomeGoalsMin = 2;
        m.HomeGoalsMax = 25, m.AwayGoalsMin = 3, m.AwayGoalsMax = 26;
        RecordingHost host;
        m.LimitTexts = c.Texts;
        // A number is clamped to 0 and a maximum of 20 per match for the total or 10 per match for
        // home or away; anything else keeps the old value, so with three matches 70 becomes 60 and
        // 35 becomes 30.
        EXPECT_NO_THROW(PrepareRowFilter(m, host)) << c.Name;
        const int got[6] = {m.TotalGoalsMin, m.TotalGoalsMax, m.HomeGoalsMin,
                            m.HomeGoalsMax,  m.AwayGoalsMin,  m.AwayGoalsMax};
        // All six limits are written back to the host once as decimal text, whether parsed or
        // kept.
        ASSERT_EQ(host.WrittenLimits.size(), 1u) << c.Name;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(got[i], c.Expected[i]) << c.Name << " limit " << i;
            EXPECT_EQ(host.WrittenLimits[0][static_cast<std::size_t>(i)], std::to_string(c.Expected[i]))
                << c.Name << " text " << i;
        }
    }
}

TEST(RowFilter, WithoutLimitEditsTheModelLimitsStand) {
    auto model = CreateModel();
    SystemModel& m = *model;
    m.TotalGoalsMax = 77;
    m.HomeGoalsMin = 3;
    // A fresh model carries no limit texts, so PrepareRowFilter changes no limit and writes
    // nothing back.
    RecordingHost host;  // no edits
    PrepareRowFilter(m, host);
    EXPECT_EQ(m.TotalGoalsMax, 77);
    EXPECT_EQ(m.HomeGoalsMin, 3);
    EXPECT_TRUE(host.WrittenLimits.empty());
}

}  // namespace
}  // namespace vindra
