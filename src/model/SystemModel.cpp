/*
 * Builds the model's start-up texts and names and brings its tables back to their defaults.
 * GoalText and the name builders supply the strings a fresh model starts with. Each reset routine
 * restores one family of tables from Defaults, and ResetSystemContent runs them all in one fixed
 * sequence. InitializeVariables and ResetSystemTables both build on ResetSystemContent and differ
 * only in what else they set. CreateModel allocates a model and runs InitializeVariables once, so
 * the model holds its defaults before anything reads it.
 */
#include "model/SystemModel.h"

namespace vindra {

std::string GoalText(int goals) {
    // Values at or above GoalF give "F". Smaller values give one digit character by offset from
    // '0', so 7 gives "7".
    return goals >= GoalF ? std::string("F") : std::string(1, static_cast<char>('0' + goals));
}

Table<std::string, 1, 4> InitialMatchNames() {
    Table<std::string, 1, 4> names;
    // The loop runs 1..MaxMatches, which matches the table's 1..4 bounds, and yields "Match 1" to
    // "Match 4".
    for (int mt = 1; mt <= MaxMatches; ++mt) names[mt] = "Match " + std::to_string(mt);
    return names;
}

Table<std::string, 1, 8> InitialTeamNames() {
    Table<std::string, 1, 8> names;
    for (int t = 1; t <= TeamCount; ++t)
        names[t] = std::string(t % 2 == 1 ? "Hemmalag " : "Bortalag ") + std::to_string((t + 1) / 2);
    return names;
}

ResultTextTable BuildResultTexts() {
    ResultTextTable texts;
    // k is pre-incremented, so the first text lands in entry 1.
    int k = 0;
    for (int h = 0; h <= GoalF; ++h)
        for (int a = 0; a <= GoalF; ++a) texts[++k] = GoalText(h) + " - " + GoalText(a);
    return texts;
}

// Each routine below brings one family of tables to the defaults of
// Defaults; the start-up initialisation and the whole-system reset are made
// of them, so both give the same values.

// Both row stores and the fetched odds cleared; the reduced store is a copy
// of the cleared computed store.
void ClearRowStores(SystemModel& m) {
    // Index 0 is included, since both stores and RowOdds are declared from 0 to MaxRows.
    for (int i = 0; i <= MaxRows; ++i) {
        m.RowOdds[i] = 0;
        m.Rows[i] = Row{};
    }
    // Assigning the whole table copies every cleared row in one step instead of a second loop.
    m.ReducedRows = m.Rows;
}

// No row, no reduction, no coupons.
void ClearRowState(SystemModel& m) {
    m.RowCount = 0;
    m.ReducedRowCount = 0;
    m.RowsReduced = 0;
    m.RowsComputed = 0;
    m.FullSystemSize = 0;
    m.CouponCount = 0;
    m.CouponsBuilt = 0;
    // Unlike the counts above it, the current coupon returns to Defaults::CurrentCoupon rather
    // than 0.
    m.CurrentCoupon = Defaults::CurrentCoupon;
}

void ResetQuickConditions(SystemModel& m) {
    m.MatchSignAllowed.Fill(Defaults::Allowed);
    m.MatchGoalsAllowed.Fill(Defaults::Allowed);
    m.MatchDiffAllowed.Fill(Defaults::Allowed);
    m.LetterCountAllowed.Fill(Defaults::Allowed);
    m.SignCountAllowed.Fill(Defaults::Allowed);
    m.TotalGoalsMin = Defaults::TotalGoalsMin;
    m.TotalGoalsMax = Defaults::TotalGoalsMax;
    m.HomeGoalsMin = Defaults::HomeGoalsMin;
    m.HomeGoalsMax = Defaults::HomeGoalsMax;
    m.AwayGoalsMin = Defaults::AwayGoalsMin;
    m.AwayGoalsMax = Defaults::AwayGoalsMax;
}

void ResetGroupConditions(SystemModel& m) {
    // The group marks go to 0 but the count tables go to Allowed. A reset group therefore marks
    // nothing while permitting every count.
    m.GroupSignMarks.Fill(0);
    m.GroupGoalSumMarks.Fill(0);
    m.GroupGoalDiffMarks.Fill(0);
    m.GroupSignCountAllowed.Fill(Defaults::Allowed);
    m.GroupGoalSumCountAllowed.Fill(Defaults::Allowed);
    m.GroupGoalDiffCountAllowed.Fill(Defaults::Allowed);
}

// Both result families and the result editor's hidden legacy panel.
void ResetResultConditions(SystemModel& m) {
    m.PerMatchResultMarks.Fill(0);
    m.PerMatchResultCounts.Fill(0);
    m.AnyMatchResultMarks.Fill(0);
    m.AnyMatchResultCounts.Fill(0);
    m.AnyMatchMarkCount.Fill(0);
    m.LegacyResultTable.Fill(0);
    m.LegacyResultFlags.Fill(0);
}

void ResetLetterConditions(SystemModel& m) {
    m.LetterConditionMarks.Fill(0);
    m.LetterConditionCounts.Fill(0);
    m.LetterConditionActive.Fill(0);
    m.LetterConditionCount = 0;
}

void ResetGoalConditions(SystemModel& m) {
    m.GoalConditionMarks.Fill(0);
    m.GoalConditionCounts.Fill(0);
    m.GoalConditionActive.Fill(0);
    m.GoalConditionCount = 0;
}

void ResetTeamConditions(SystemModel& m) {
    m.TeamConditionActive.Fill(0);
    m.TeamConditionTeams.Fill(0);
    // Every slot's intervals return to their full default ranges while its Active flag is cleared.
    m.TeamConditionGoalsMin.Fill(Defaults::TeamGoalsMin);
    m.TeamConditionGoalsMax.Fill(Defaults::TeamGoalsMax);
    m.TeamConditionCounts.Fill(0);
    m.TeamConditionTotalMin.Fill(Defaults::TeamTotalMin);
    m.TeamConditionTotalMax.Fill(Defaults::TeamTotalMax);
    m.TeamConditionSpreadMin.Fill(Defaults::TeamSpreadMin);
    m.TeamConditionSpreadMax.Fill(Defaults::TeamSpreadMax);
    m.TeamConditionCount = 0;
}

void ResetMatchConditions(SystemModel& m) {
    m.MatchConditionMatches.Fill(0);
    m.MatchConditionActive.Fill(0);
    m.MatchConditionGoalsMin.Fill(Defaults::MatchGoalsMin);
    m.MatchConditionGoalsMax.Fill(Defaults::MatchGoalsMax);
    m.MatchConditionGoalsCounts.Fill(0);
    m.MatchConditionTotalMin.Fill(Defaults::MatchTotalMin);
    m.MatchConditionTotalMax.Fill(Defaults::MatchTotalMax);
    m.MatchConditionDiffMin.Fill(Defaults::MatchDiffMin);
    m.MatchConditionDiffMax.Fill(Defaults::MatchDiffMax);
    m.MatchConditionDiffCounts.Fill(0);
    m.MatchConditionCount = 0;
}

// The patterns and the spreads; the count marks are the editor's own and
// only the start-up initialisation clears them.
void ResetDigitConditions(SystemModel& m) {
    m.DigitPatterns.Fill(Defaults::DigitPattern);
    m.HomeSpreadMax = Defaults::HomeSpreadMax;
    m.HomeSpreadMin = Defaults::HomeSpreadMin;
    m.AwaySpreadMax = Defaults::AwaySpreadMax;
    m.AwaySpreadMin = Defaults::AwaySpreadMin;
}

void ResetPayoutInterval(SystemModel& m) {
    m.PayoutMax = Defaults::PayoutMax;
    m.PayoutMin = Defaults::PayoutMin;
}

void ClearReductionGrids(SystemModel& m) {
    m.ReductionPoints.Fill(0);
    m.ReducedGoalFrequency.Fill(0);
    m.ReducedGoalPercent.Fill(0);
}

// Values of the odds window's panels that lie outside its visible area.
void ResetOddsLegacyValues(SystemModel& m) {
    m.ResultBlocked.Fill(0);
    m.ProductZerosMax = Defaults::ProductZerosMax;
    m.ProductZerosMin = Defaults::ProductZerosMin;
    m.ProductLimitMax = Defaults::ProductLimitMax;
    m.ProductLimitMin = Defaults::ProductLimitMin;
    m.RowSumMax = Defaults::RowSumMax;
    m.RowSumMin = Defaults::RowSumMin;
}

// Everything a system consists of: marks, conditions, limits, rows and
// their reduction, shared by the start-up initialisation and the reset.
void ResetSystemContent(SystemModel& m) {
    ClearRowStores(m);
    ClearRowState(m);
    m.GoalMarks.Fill(0);
    m.GoalPoints.Fill(0);
    m.PublicDistribution.Fill(0);
    ResetQuickConditions(m);
    ResetGroupConditions(m);
    ResetResultConditions(m);
    ResetLetterConditions(m);
    ResetGoalConditions(m);
    ResetTeamConditions(m);
    ResetMatchConditions(m);
    ResetDigitConditions(m);
    ResetPayoutInterval(m);
    ClearReductionGrids(m);
    ResetOddsLegacyValues(m);
    // PartFrom and PartTo are left to the callers, which set them to different values.
    m.GameNumber = Defaults::GameNumber;
    m.Stake = Defaults::Stake;
    m.SelectedDraw = 0;
    m.HandedIn = 0;
    m.PartFileCount = 0;
}

void InitializeVariables(SystemModel& m) {
    // The shared content reset runs first. The rest of this routine sets what only start-up sets:
    // match count, draw number, goal frequencies, digit count marks, load state, fetched data,
    // coupon stores and names.
    ResetSystemContent(m);
    m.PartFrom = 0;
    m.PartTo = 0;

    m.MatchCount = Defaults::MatchCount;
    m.DrawNumber = 0;
    m.GoalFrequency.Fill(0);
    // These count marks are cleared only here, never by ResetDigitConditions.
    m.DigitCountForbidden.Fill(0);
    // The table is rebuilt although the member initialiser already built it. This gives a model
    // that has been used the same texts as a fresh one.
    m.ResultTexts = BuildResultTexts();

    m.SystemSaved = Defaults::SystemSaved;
    m.SystemLoading = 0;
    m.LoadedRowCount = 0;
    // Chained assignment zeroes all eight loaded-switch flags in two statements.
    m.LoadedSwitchLetter = m.LoadedSwitchResult = m.LoadedSwitchPayout = m.LoadedSwitchDigit = 0;
    m.LoadedSwitchTeam = m.LoadedSwitchMatch = m.LoadedSwitchGoal = m.LoadedSwitchGroup = 0;
    m.ClickCode = 0;

    m.DistributionFetched = 0;
    m.DistributionFetchedAt.clear();
    m.DrawListFetched = 0;
    m.DrawList.Fill(DrawEntry{});
    m.DrawListCount = 0;
    m.ProgramFolder.clear();
    m.VersionNoticeCount = 0;
    m.Operator = OperatorCache{};
    m.LeagueRequestPause = Defaults::LeagueRequestPause;

    m.Coupons.Fill(CouponRecord{});
    m.CouponWork.Fill(CouponRecord{});
    m.PrintPortrait = Defaults::PrintPortrait;
    m.PrintOrientationText.clear();

    m.ReductionTarget = 0;
    m.NoReduceMultiplier = Defaults::NoReduceMultiplier;
    m.KeptListCount = 0;
    m.RemovedListCount = 0;
    m.PlayedListLoaded = 0;
    m.PlayedCombinationCount = 0;
    m.OddsRowsListed = 0;
    m.RowsMoved = 0;

    m.Switches = FilterSwitches{};
    // reset() empties the optional, so no limit texts are held until the edits write them again.
    m.LimitTexts.reset();
    m.SystemName.clear();
    m.PlayDate.clear();
    // The labels return to the same start names the member initialisers give.
    m.MatchNames = InitialMatchNames();
    m.TeamNames = InitialTeamNames();
}

void ResetSystemTables(SystemModel& m) {
    ResetSystemContent(m);
    // The own-rows range is set after ResetSystemContent, which leaves it untouched.
    m.PartFrom = Defaults::PartRangeAfterReset;
    m.PartTo = Defaults::PartRangeAfterReset;
}

std::unique_ptr<SystemModel> CreateModel() {
    // make_unique value-initialises the model, so every member initialiser runs before
    // InitializeVariables overwrites the rest. The caller receives sole ownership.
    auto m = std::make_unique<SystemModel>();
    InitializeVariables(*m);
    return m;
}

}  // namespace vindra
