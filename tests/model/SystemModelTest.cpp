#include <gtest/gtest.h>

#include <functional>

#include "model/SystemModel.h"

namespace vindra {
namespace {

// True when every innermost cell of a (nested) table holds value.
template <typename T, typename V>
bool AllCells(const T& table, V value) {
    for (const auto& cell : table) {
        if constexpr (requires { cell.begin(); }) {
            if (!AllCells(cell, value)) return false;
        } else if (cell != static_cast<std::remove_cvref_t<decltype(cell)>>(value)) {
            return false;
        }
    }
    return true;
}

TEST(SystemModel, DefaultsAfterInitialisation) {
    auto model = CreateModel();
    const SystemModel& m = *model;
    struct Default {
        const char* Name;
        bool Holds;
    };
    const Default defaults[] = {
        {"MatchCount 4", m.MatchCount == 4},
        {"GameNumber 1", m.GameNumber == 1},
        {"Stake 1", m.Stake == 1},
        {"total goals 0..80", m.TotalGoalsMin == 0 && m.TotalGoalsMax == 80},
        {"home goals 0..40", m.HomeGoalsMin == 0 && m.HomeGoalsMax == 40},
        {"away goals 0..40", m.AwayGoalsMin == 0 && m.AwayGoalsMax == 40},
        {"payout 0..10,000,000", m.PayoutMin == 0 && m.PayoutMax == 10000000},
        {"SystemSaved 1", m.SystemSaved == 1},
        {"no rows, no reduction", m.RowCount == 0 && m.ReducedRowCount == 0 && m.RowsReduced == 0 &&
                                      m.RowsComputed == 0 && m.FullSystemSize == 0},
        {"no coupons", m.CouponCount == 0 && m.CouponsBuilt == 0 && m.CurrentCoupon == 1},
        {"flags clear", m.HandedIn == 0 && m.SystemLoading == 0 && m.DistributionFetched == 0 &&
                            m.DrawListFetched == 0 && m.SelectedDraw == 0 && m.DrawNumber == 0},
        {"no goal marked", AllCells(m.GoalMarks, 0)},
        {"no public distribution", AllCells(m.PublicDistribution, 0)},
        {"quick conditions allow everything",
         AllCells(m.MatchSignAllowed, 1) && AllCells(m.MatchGoalsAllowed, 1) && AllCells(m.MatchDiffAllowed, 1) &&
             AllCells(m.LetterCountAllowed, 1) && AllCells(m.SignCountAllowed, 1)},
        {"group counts allowed, no group marks",
         AllCells(m.GroupSignCountAllowed, 1) && AllCells(m.GroupGoalSumCountAllowed, 1) &&
             AllCells(m.GroupGoalDiffCountAllowed, 1) && AllCells(m.GroupSignMarks, 0) &&
             AllCells(m.GroupGoalSumMarks, 0) && AllCells(m.GroupGoalDiffMarks, 0)},
        {"no slot active",
         AllCells(m.LetterConditionActive, 0) && AllCells(m.GoalConditionActive, 0) &&
             AllCells(m.TeamConditionActive, 0) && AllCells(m.MatchConditionActive, 0)},
        {"team slot intervals 0..10, 0..80, 0..10",
         AllCells(m.TeamConditionGoalsMin, 0) && AllCells(m.TeamConditionGoalsMax, 10) &&
             AllCells(m.TeamConditionTotalMin, 0) && AllCells(m.TeamConditionTotalMax, 80) &&
             AllCells(m.TeamConditionSpreadMin, 0) && AllCells(m.TeamConditionSpreadMax, 10)},
        {"match slot intervals 0..20, 0..80, 0..10",
         AllCells(m.MatchConditionGoalsMin, 0) && AllCells(m.MatchConditionGoalsMax, 20) &&
             AllCells(m.MatchConditionTotalMin, 0) && AllCells(m.MatchConditionTotalMax, 80) &&
             AllCells(m.MatchConditionDiffMin, 0) && AllCells(m.MatchConditionDiffMax, 10)},
        {"no result condition", AllCells(m.PerMatchResultCounts, 0) && AllCells(m.AnyMatchResultCounts, 0) &&
                                    AllCells(m.PerMatchResultMarks, 0) && AllCells(m.AnyMatchResultMarks, 0)},
        {"every digit pattern may occur", AllCells(m.DigitPatterns, 2)},
        {"digit spreads 10, 0, 10, 0",
         m.HomeSpreadMax == 10 && m.HomeSpreadMin == 0 && m.AwaySpreadMax == 10 && m.AwaySpreadMin == 0},
        {"odds legacy limits", m.ProductZerosMax == 9 && m.ProductLimitMax == 1000 && m.RowSumMax == 600 &&
                                   m.ProductZerosMin == 0 && m.ProductLimitMin == 0 && m.RowSumMin == 0},
        {"reduction multiplier 1, portrait print, league pause 100",
         m.NoReduceMultiplier == 1 && m.PrintPortrait == 1 && m.LeagueRequestPause == 100},
        {"reduced rows equal the cleared rows", m.ReducedRows == m.Rows && AllCells(m.RowOdds, 0)},
    };
    for (const Default& d : defaults) EXPECT_TRUE(d.Holds) << d.Name;
}

TEST(SystemModel, ResultTextsByResultCode) {
    auto m = CreateModel();
    const std::pair<int, const char*> corners[] = {
        {1, "0 - 0"}, {11, "0 - F"}, {12, "1 - 0"}, {111, "F - 0"}, {121, "F - F"},
        {ResultCodeOf(3, 7), "3 - 7"},
    };
    for (const auto& [code, text] : corners) EXPECT_EQ(m->ResultTexts[code], text) << code;
}

}  // namespace
}  // namespace vindra
