#include "model/SystemModel.h"

namespace vindra {

std::string GoalText(int goals) {
    return goals >= GoalF ? std::string("F") : std::string(1, static_cast<char>('0' + goals));
}

static void ResetTeamConditions(SystemModel& m) {
    m.TeamConditionActive.Fill(0);
    m.TeamConditionTeams.Fill(0);
    m.TeamConditionGoalsMin.Fill(0);
    m.TeamConditionGoalsMax.Fill(10);
    m.TeamConditionCounts.Fill(0);
    m.TeamConditionTotalMin.Fill(0);
    m.TeamConditionTotalMax.Fill(80);
    m.TeamConditionSpreadMin.Fill(0);
    m.TeamConditionSpreadMax.Fill(10);
    m.TeamConditionCount = 0;
}

static void ResetMatchConditions(SystemModel& m) {
    m.MatchConditionMatches.Fill(0);
    m.MatchConditionActive.Fill(0);
    m.MatchConditionGoalsMin.Fill(0);
    m.MatchConditionGoalsMax.Fill(20);
    m.MatchConditionGoalsCounts.Fill(0);
    m.MatchConditionTotalMin.Fill(0);
    m.MatchConditionTotalMax.Fill(80);
    m.MatchConditionDiffMin.Fill(0);
    m.MatchConditionDiffMax.Fill(10);
    m.MatchConditionDiffCounts.Fill(0);
    m.MatchConditionCount = 0;
}

static void ResetGoalConditions(SystemModel& m) {
    m.GoalConditionMarks.Fill(0);
    m.GoalConditionCounts.Fill(0);
    m.GoalConditionActive.Fill(0);
    m.GoalConditionCount = 0;
}

void InitializeVariables(SystemModel& m) {
    m.HandedIn = 0;

    for (int i = 0; i <= MaxRows; ++i) {
        m.RowOdds[i] = 0;
        m.Rows[i] = Row{};
    }
    m.ReducedRows = m.Rows;  // starts as an exact copy of the cleared store

    m.GoalMarks.Fill(0);
    m.GoalPoints.Fill(0);
    m.PublicDistribution.Fill(0);

    m.MatchGoalsAllowed.Fill(1);
    m.MatchDiffAllowed.Fill(1);
    m.MatchSignAllowed.Fill(1);
    m.LetterCountAllowed.Fill(1);
    m.SignCountAllowed.Fill(1);
    m.GroupGoalSumMarks.Fill(0);
    m.GroupGoalDiffMarks.Fill(0);
    m.TotalGoalsMin = 0;
    m.TotalGoalsMax = 80;
    m.HomeGoalsMin = 0;
    m.HomeGoalsMax = 40;
    m.AwayGoalsMin = 0;
    m.AwayGoalsMax = 40;

    m.RowCount = 0;
    m.ReducedRowCount = 0;
    m.GameNumber = 1;
    m.Stake = 1;
    m.FullSystemSize = 0;

    m.GroupSignCountAllowed.Fill(1);
    m.GroupGoalSumCountAllowed.Fill(1);
    m.GroupGoalDiffCountAllowed.Fill(1);
    m.GroupSignMarks.Fill(0);

    m.PerMatchResultMarks.Fill(0);
    m.PerMatchResultCounts.Fill(0);
    m.AnyMatchResultMarks.Fill(0);
    m.AnyMatchResultCounts.Fill(0);
    m.AnyMatchMarkCount.Fill(0);
    m.LetterConditionMarks.Fill(0);
    m.LetterConditionCounts.Fill(0);
    m.LetterConditionActive.Fill(0);
    m.LetterConditionCount = 0;
    m.LegacyResultTable.Fill(0);
    m.LegacyResultFlags.Fill(0);

    int k = 0;
    for (int h = 0; h <= 10; ++h)
        for (int a = 0; a <= 10; ++a)
            m.ResultTexts[++k] = GoalText(h) + " - " + GoalText(a);

    m.ResultBlocked.Fill(0);
    m.ProductZerosMax = 9;
    m.ProductZerosMin = 0;
    m.ProductLimitMax = 1000;
    m.ProductLimitMin = 0;
    m.RowSumMax = 600;
    m.RowSumMin = 0;

    m.RowsComputed = 0;
    m.RowsReduced = 0;
    m.NoReduceMultiplier = 1;
    m.MatchCount = 4;
    m.SelectedDraw = 0;
    m.LoadedSwitchLetter = m.LoadedSwitchResult = m.LoadedSwitchPayout = m.LoadedSwitchDigit = 0;
    m.LoadedSwitchTeam = m.LoadedSwitchMatch = m.LoadedSwitchGoal = m.LoadedSwitchGroup = 0;
    m.SystemLoading = 0;

    m.DigitCountForbidden.Fill(0);
    m.DigitPatterns.Fill(2);
    m.HomeSpreadMax = 10;
    m.HomeSpreadMin = 0;
    m.AwaySpreadMax = 10;
    m.AwaySpreadMin = 0;

    m.DrawNumber = 0;
    m.PrintPortrait = 1;
    m.CouponCount = 0;
    m.CouponsBuilt = 0;

    ResetMatchConditions(m);
    m.ReductionPoints.Fill(0);
    m.ReducedGoalFrequency.Fill(0);
    m.ReducedGoalPercent.Fill(0);
    m.GoalFrequency.Fill(0);
    ResetTeamConditions(m);
    ResetGoalConditions(m);

    m.SavedRangeFileCount = 0;
    m.Operator = OperatorCache{};
    m.LeagueRequestPause = 100;

    m.DrawListFetched = 0;
    m.DistributionFetched = 0;
    m.SystemSaved = 1;
    m.PayoutMax = 10000000;
    m.PayoutMin = 0;
    m.CurrentCoupon = 1;
    m.KeptListCount = 0;
    m.RemovedListCount = 0;
    m.PlayedCombinationCount = 0;
    m.PlayedListLoaded = 0;
    m.OddsRowsListed = 0;
    m.RowsMoved = 0;
    m.VersionNoticeCount = 0;
}

std::unique_ptr<SystemModel> CreateModel() {
    auto m = std::make_unique<SystemModel>();
    InitializeVariables(*m);
    return m;
}

}  // namespace vindra
