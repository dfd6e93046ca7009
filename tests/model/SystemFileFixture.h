/*
 * Builds a system that puts a non-default value in every block the system file stores, and
 * compares two models over every stored value. FullSystem fills its model and saved controls in
 * its constructor, and File writes them with WriteSystemFile, so each call gives a fresh file from
 * the same state. ExpectStoredEqual expands the VINDRA_STORED_FIELDS list with an X macro, so a
 * field left off that list is never compared by any test that uses it. DefaultControls gives the
 * controls a default file is written with.
 */
#pragma once
// A system with a non-default value in every block of the system file, and
// the comparison of every value the file stores, for the format's tests and
// the windows' save and load tests.

#include <gtest/gtest.h>

#include <memory>

#include "model/SystemFile.h"
#include "model/SystemModel.h"

namespace vindra::test {

// Every value the file stores, listed apart from the code under test.
// clang-format off
#define VINDRA_STORED_FIELDS(X)                                                                             \
    X(MatchCount) X(RowCount) X(GameNumber) X(Stake) X(MatchConditionMatches) X(MatchConditionActive)      \
    X(MatchConditionGoalsMin) X(MatchConditionGoalsMax) X(MatchConditionGoalsCounts)                        \
    X(MatchConditionTotalMin) X(MatchConditionTotalMax) X(MatchConditionDiffMin) X(MatchConditionDiffMax)   \
    X(MatchConditionDiffCounts) X(MatchConditionCount) X(TeamConditionActive) X(TeamConditionTeams)         \
    X(TeamConditionGoalsMin) X(TeamConditionGoalsMax) X(TeamConditionCounts) X(TeamConditionTotalMin)       \
    X(TeamConditionTotalMax) X(TeamConditionSpreadMin) X(TeamConditionSpreadMax) X(TeamConditionCount)      \
    X(GoalConditionActive) X(GoalConditionMarks) X(GoalConditionCounts) X(GoalConditionCount)               \
    X(LetterConditionMarks) X(LetterConditionCounts) X(LetterConditionActive) X(LetterConditionCount)       \
    X(PerMatchResultMarks) X(PerMatchResultCounts) X(AnyMatchResultMarks) X(AnyMatchResultCounts)           \
    X(DigitPatterns) X(GroupSignMarks) X(GroupGoalSumMarks) X(GroupGoalDiffMarks) X(GroupSignCountAllowed)  \
    X(GroupGoalSumCountAllowed) X(GroupGoalDiffCountAllowed) X(MatchSignAllowed) X(MatchGoalsAllowed)       \
    X(MatchDiffAllowed) X(LetterCountAllowed) X(SignCountAllowed) X(TotalGoalsMax) X(TotalGoalsMin)         \
    X(HomeGoalsMax) X(HomeGoalsMin) X(AwayGoalsMax) X(AwayGoalsMin) X(ReductionPoints) X(GoalFrequency)     \
    X(ReducedGoalFrequency) X(ReducedGoalPercent) X(GoalMarks) X(RowsReduced) X(ReducedRowCount)            \
    X(PayoutMin) X(PayoutMax) X(DistributionFetched) X(PublicDistribution) X(DistributionFetchedAt)
// clang-format on

inline void ExpectStoredEqual(const SystemModel& expected, const SystemModel& actual) {
// Each listed name becomes one EXPECT_TRUE on operator== over the whole field, arrays included,
// and streams the name so a failure says which field differs; DrawNumber is not listed, which lets
// the older-version test compare a read that carries no draw number.
#define VINDRA_COMPARE(name) EXPECT_TRUE(expected.name == actual.name) << #name;
    // After the listed fields, reduced rows are compared from index 1 up to the expected
    // ReducedRowCount only, so slot 0 and slots past the count may differ without a failure.
    VINDRA_STORED_FIELDS(VINDRA_COMPARE)
#undef VINDRA_COMPARE
    for (int i = 1; i <= expected.ReducedRowCount; ++i)
        EXPECT_TRUE(expected.ReducedRows[i] == actual.ReducedRows[i]) << "reduced row " << i;
}

inline SavedControls DefaultControls() {
    SavedControls c;
    c.MatchNames = {"Match 1", "Match 2", "Match 3", "Match 4"};
    return c;
}

// A system with a non-default value in every block of the file.
struct FullSystem {
    // Created in the member initializer, so the model exists before the constructor body fills it.
    std::unique_ptr<SystemModel> Model = CreateModel();
    SavedControls Controls;

    FullSystem() {
        SystemModel& m = *Model;
        // Checked on its own by the round-trip test, since DrawNumber is not in the stored list.
        m.DrawNumber = 4711;
        // Three matches instead of the default four, so the match count line differs and the
        // distribution section is 67 lines instead of 89.
        m.MatchCount = 3;
        m.RowCount = 123;
        m.GameNumber = 7;
        m.Stake = 5;

        m.MatchConditionMatches[2] = {{1, 0, 1, 0}};
        m.MatchConditionActive[2] = 1;
        m.MatchConditionGoalsMin[2] = 1;
        m.MatchConditionGoalsMax[2] = 7;
        m.MatchConditionGoalsCounts[2][2] = 1;
        m.MatchConditionTotalMin[2] = 2;
        m.MatchConditionTotalMax[2] = 30;
        m.MatchConditionDiffMin[2] = 1;
        m.MatchConditionDiffMax[2] = 4;
        m.MatchConditionDiffCounts[2][0] = 1;
        m.MatchConditionCount = 1;

        m.TeamConditionActive[3] = 1;
        m.TeamConditionTeams[3][2] = 1;
        m.TeamConditionTeams[3][5] = 1;
        m.TeamConditionGoalsMin[3] = 1;
        m.TeamConditionGoalsMax[3] = 3;
        m.TeamConditionCounts[3][1] = 1;
        m.TeamConditionTotalMin[3] = 2;
        m.TeamConditionTotalMax[3] = 9;
        m.TeamConditionSpreadMin[3] = 1;
        m.TeamConditionSpreadMax[3] = 2;
        m.TeamConditionCount = 1;

        m.GoalConditionActive[4] = 1;
        m.GoalConditionMarks[4][6][10] = 1;
        m.GoalConditionCounts[4][8] = 1;
        m.GoalConditionCount = 1;

        m.LetterConditionMarks[5][1][4] = 1;
        m.LetterConditionCounts[5][9] = 1;
        m.LetterConditionActive[5] = 1;
        m.LetterConditionCount = 1;

        m.PerMatchResultMarks[2][7][1] = 1;
        m.PerMatchResultMarks[4][7][121] = 1;
        m.PerMatchResultCounts[7][3] = 1;
        m.AnyMatchResultMarks[9][1] = 1;
        m.AnyMatchResultMarks[9][121] = 1;
        m.AnyMatchResultCounts[9][0] = 1;

        m.DigitPatterns[singlar] = 1;
        m.DigitPatterns[fyrtalotriss] = 3;
        m.GroupSignMarks[3][2] = 1;
        m.GroupGoalSumMarks[1][20] = 1;
        m.GroupGoalDiffMarks[2][10] = 1;
        // The default table writes 1 for every Allowed cell, so 0 is the non-default value here
        // and in the match tables below.
        m.GroupSignCountAllowed[2] = 0;
        m.GroupGoalSumCountAllowed[1] = 0;
        m.GroupGoalDiffCountAllowed[4] = 0;

        m.MatchSignAllowed[2][3] = 0;
        m.MatchGoalsAllowed[1][20] = 0;
        m.MatchDiffAllowed[3][10] = 0;
        m.LetterCountAllowed[4][8] = 0;
        m.SignCountAllowed[3][4] = 0;
        // Each limit differs from the default table's 80, 0, 40, 0, 40, 0.
        m.TotalGoalsMax = 50;
        m.TotalGoalsMin = 3;
        m.HomeGoalsMax = 30;
        m.HomeGoalsMin = 1;
        m.AwayGoalsMax = 25;
        m.AwayGoalsMin = 2;

        m.ReductionPoints[6][10] = 100;
        m.GoalFrequency[1][0] = 99;
        m.ReducedGoalFrequency[2][3] = 3;
        m.ReducedGoalPercent[2][3] = 100;
        m.GoalMarks[1][0] = LetterA;
        m.GoalMarks[2][1] = LetterB;
        m.GoalMarks[5][10] = LetterC;
        m.GoalMarks[6][2] = LetterD;

        // Switches the marker to the reduced form, so the writer adds a count line and three rows
        // of eight goals, 1 + 3 × 8 = 25 lines.
        m.RowsReduced = 1;
        m.ReducedRowCount = 3;
        const Row rows[] = {{{1, 0, 10, 2, 3, 3, 0, 0}}, {{0, 10, 1, 1, 2, 0, 9, 9}}, {{10, 10, 0, 0, 4, 5, 0, 0}}};
        // Rows go to indices 1 to 3, the range ExpectStoredEqual compares.
        for (int i = 0; i < 3; ++i) m.ReducedRows[i + 1] = rows[i];

        m.PayoutMin = 1000;
        m.PayoutMax = 500000;
        // Makes the writer add the distribution section.
        m.DistributionFetched = 1;
        // Teams 1 to 6 get values from 1 to 40, for example team 1, goal 0 gives 1 + 7 % 40 = 8;
        // higher teams stay 0.
        for (int t = 1; t <= TeamCount; ++t)
            for (int g = 0; g <= GoalF; ++g)
                m.PublicDistribution[t][g] = t <= 6 ? static_cast<Byte>(1 + (7 * t + g) % 40) : 0;
        m.DistributionFetchedAt = "lördag 4 maj 12:00";

        // Letters outside ASCII, which the round-trip test finds on disk as single Windows-1252
        // bytes.
        Controls.MatchNames = {"Malmö – Örebro", "Häcken – Åtvidaberg", "Gefle – Djurgården", "Match 4"};
        Controls.SystemName = "Våren";
        Controls.PlayDate = "lördag";
        Controls.RowsLabel = "Ram: 1 rader";
        Controls.CouponCountLabel = "123";
        // Every switch on, so the round-trip test can expect each loaded switch flag to be 1.
        Controls.Switches.fill(true);
    }
    // Writes afresh on each call; tests compare bytes from separate calls, which holds because the
    // same state writes the same bytes.
    std::string File() const { return WriteSystemFile(*Model, Controls); }
};

}  // namespace vindra::test
