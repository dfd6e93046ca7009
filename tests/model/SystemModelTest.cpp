/*
 * Checks that a SystemModel starts with the expected defaults, and what InitializeVariables and
 * ResetSystemTables do to each of its members. Members() lists every member with four things: its
 * name, an equality test, a scribbler that overwrites it with values no default holds, and the
 * result ResetSystemTables should leave in it. Scribbled() builds a model with every listed member
 * overwritten. Comparing that model against a freshly constructed one shows, member by member,
 * which fields a function restored and which it left alone. Each check goes through the Same
 * pointers, so a failure names the member at fault.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "model/SystemModel.h"

namespace vindra {
namespace {

// True when every innermost cell of a (nested) table holds value.
template <typename T, typename V>
bool AllCells(const T& table, V value) {
    // A cell that has begin() is itself a table and is walked recursively; a std::string counts as
    // one. Any other cell is compared with value converted to the cell's own type, so a plain int
    // literal can be checked against Byte or bool cells. An empty table gives true. For example,
    // AllCells(m.DigitPatterns, 2) is false as soon as one innermost cell holds anything but 2.
    for (const auto& cell : table) {
        if constexpr (requires { cell.begin(); }) {
            if (!AllCells(cell, value)) return false;
        } else if (cell != static_cast<std::remove_cvref_t<decltype(cell)>>(value)) {
            return false;
        }
    }
    return true;
}

// Sets every cell of a member to a value that is no default of any table.
template <typename T>
void Scribble(T& v) {
    // Types with a Cells member are treated as tables and scribbled element by element. Because
    // this branch comes first, such a type never reaches the later cases.
    if constexpr (requires { v.Cells; }) {
        for (auto& cell : v) Scribble(cell);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Strings and the struct types below cannot take static_cast<T>(7), so each gets its own
        // branch that changes one or more fields. That is enough to make the value differ from a
        // fresh one.
        v = "x";
    } else if constexpr (std::is_same_v<T, Row>) {
        for (Byte& g : v.Goals) g = 7;
    } else if constexpr (std::is_same_v<T, CouponRecord>) {
        v.Active = 7;
        Scribble(v.TeamMask);
        v.RowsCovered = 7;
    } else if constexpr (std::is_same_v<T, DrawEntry>) {
        v.NumberText = "x";
        v.MatchCount = 7;
        v.DistributionTexts[3] = "x";
    } else if constexpr (std::is_same_v<T, FilterSwitches>) {
        v.Team = v.Group = true;
    } else if constexpr (std::is_same_v<T, std::optional<GoalLimitTexts>>) {
        // A fresh model holds no LimitTexts (the defaults test checks !m.LimitTexts), so any
        // engaged optional already differs from the default.
        v = GoalLimitTexts{"x", "x", "x", "x", "x", "x"};
    } else if constexpr (std::is_same_v<T, OperatorCache>) {
        v.LeagueNames[2] = "x";
        v.LeagueDataFetched = 1;
        v.CheckedDrawText = "x";
    } else {
        // Every remaining type is taken to be a number, enum or bool; 7 converts to true for a
        // bool.
        v = static_cast<T>(7);
    }
}

// What the whole-system reset does to a member.
enum class OnReset { Default, Kept, One };  // One: set to 1

// One row of the member table. Both function pointers come from captureless lambdas written by
// MEMBER, so the tests can walk all members through the same loop.
struct Member {
    const char* Name;
    bool (*Same)(const SystemModel&, const SystemModel&);
    void (*Scribble)(SystemModel&);
    OnReset Reset;
};

// The macro stringises the member's name for failure messages and names the field directly in both
// lambdas. A misspelt or removed member therefore stops compilation instead of being skipped
// quietly.
#define MEMBER(name, reset)                                                                                       \
    Member {                                                                                                      \
#name, [](const SystemModel& a,                                                                           \
                  const SystemModel& b) { return a.name == b.name; }, [](SystemModel &                            \
                                                                         m) { Scribble(m.name); }, OnReset::reset \
    }

// Every member of SystemModel; a new member belongs in this list.
const std::vector<Member>& Members() {
    // Built once on first call. Only members in this list are compared by the table-driven tests,
    // so a member left out is never checked for reset or initialisation.
    static const std::vector<Member> members = {
        MEMBER(Rows, Default),
        MEMBER(ReducedRows, Default),
        MEMBER(RowCount, Default),
        MEMBER(ReducedRowCount, Default),
        MEMBER(RowsReduced, Default),
        MEMBER(RowsComputed, Default),
        MEMBER(FullSystemSize, Default),
        MEMBER(RowsMoved, Kept),
        MEMBER(OddsRowsListed, Kept),
        MEMBER(SystemSaved, Kept),
        MEMBER(HandedIn, Default),
        MEMBER(SystemLoading, Kept),
        MEMBER(LoadedRowCount, Kept),
        MEMBER(LoadedSwitchLetter, Kept),
        MEMBER(LoadedSwitchResult, Kept),
        MEMBER(LoadedSwitchPayout, Kept),
        MEMBER(LoadedSwitchDigit, Kept),
        MEMBER(LoadedSwitchTeam, Kept),
        MEMBER(LoadedSwitchMatch, Kept),
        MEMBER(LoadedSwitchGoal, Kept),
        MEMBER(LoadedSwitchGroup, Kept),
        MEMBER(ClickCode, Kept),
        MEMBER(PartFileCount, Default),
        MEMBER(PartFrom, One),
        MEMBER(PartTo, One),
        MEMBER(RowOdds, Default),
        MEMBER(GoalMarks, Default),
        MEMBER(GoalPoints, Default),
        MEMBER(PublicDistribution, Default),
        MEMBER(GoalFrequency, Kept),
        MEMBER(ReductionPoints, Default),
        MEMBER(ReducedGoalFrequency, Default),
        MEMBER(ReducedGoalPercent, Default),
        MEMBER(MatchCount, Kept),
        MEMBER(DistributionFetched, Kept),
        MEMBER(DistributionFetchedAt, Kept),
        MEMBER(DrawNumber, Kept),
        MEMBER(GameNumber, Default),
        MEMBER(Stake, Default),
        MEMBER(SelectedDraw, Default),
        MEMBER(DrawListFetched, Kept),
        MEMBER(DrawList, Kept),
        MEMBER(DrawListCount, Kept),
        MEMBER(ProgramFolder, Kept),
        MEMBER(VersionNoticeCount, Kept),
        MEMBER(MatchSignAllowed, Default),
        MEMBER(MatchGoalsAllowed, Default),
        MEMBER(MatchDiffAllowed, Default),
        MEMBER(LetterCountAllowed, Default),
        MEMBER(SignCountAllowed, Default),
        MEMBER(TotalGoalsMin, Default),
        MEMBER(TotalGoalsMax, Default),
        MEMBER(HomeGoalsMin, Default),
        MEMBER(HomeGoalsMax, Default),
        MEMBER(AwayGoalsMin, Default),
        MEMBER(AwayGoalsMax, Default),
        MEMBER(LetterConditionMarks, Default),
        MEMBER(LetterConditionCounts, Default),
        MEMBER(LetterConditionActive, Default),
        MEMBER(LetterConditionCount, Default),
        MEMBER(GoalConditionMarks, Default),
        MEMBER(GoalConditionCounts, Default),
        MEMBER(GoalConditionActive, Default),
        MEMBER(GoalConditionCount, Default),
        MEMBER(TeamConditionActive, Default),
        MEMBER(TeamConditionTeams, Default),
        MEMBER(TeamConditionGoalsMin, Default),
        MEMBER(TeamConditionGoalsMax, Default),
        MEMBER(TeamConditionCounts, Default),
        MEMBER(TeamConditionTotalMin, Default),
        MEMBER(TeamConditionTotalMax, Default),
        MEMBER(TeamConditionSpreadMin, Default),
        MEMBER(TeamConditionSpreadMax, Default),
        MEMBER(TeamConditionCount, Default),
        MEMBER(MatchConditionMatches, Default),
        MEMBER(MatchConditionActive, Default),
        MEMBER(MatchConditionGoalsMin, Default),
        MEMBER(MatchConditionGoalsMax, Default),
        MEMBER(MatchConditionGoalsCounts, Default),
        MEMBER(MatchConditionTotalMin, Default),
        MEMBER(MatchConditionTotalMax, Default),
        MEMBER(MatchConditionDiffMin, Default),
        MEMBER(MatchConditionDiffMax, Default),
        MEMBER(MatchConditionDiffCounts, Default),
        MEMBER(MatchConditionCount, Default),
        MEMBER(GroupSignMarks, Default),
        MEMBER(GroupGoalSumMarks, Default),
        MEMBER(GroupGoalDiffMarks, Default),
        MEMBER(GroupSignCountAllowed, Default),
        MEMBER(GroupGoalSumCountAllowed, Default),
        MEMBER(GroupGoalDiffCountAllowed, Default),
        MEMBER(PerMatchResultMarks, Default),
        MEMBER(PerMatchResultCounts, Default),
        MEMBER(AnyMatchResultMarks, Default),
        MEMBER(AnyMatchResultCounts, Default),
        MEMBER(AnyMatchMarkCount, Default),
        MEMBER(LegacyResultTable, Default),
        MEMBER(LegacyResultFlags, Default),
        MEMBER(DigitPatterns, Default),
        MEMBER(DigitCountForbidden, Kept),
        MEMBER(HomeSpreadMax, Default),
        MEMBER(HomeSpreadMin, Default),
        MEMBER(AwaySpreadMax, Default),
        MEMBER(AwaySpreadMin, Default),
        MEMBER(PayoutMax, Default),
        MEMBER(PayoutMin, Default),
        MEMBER(Coupons, Kept),
        MEMBER(CouponWork, Kept),
        MEMBER(CouponCount, Default),
        MEMBER(CouponsBuilt, Default),
        MEMBER(CurrentCoupon, Default),
        MEMBER(PrintPortrait, Kept),
        MEMBER(PrintOrientationText, Kept),
        MEMBER(ReductionTarget, Kept),
        MEMBER(NoReduceMultiplier, Kept),
        MEMBER(KeptListCount, Kept),
        MEMBER(RemovedListCount, Kept),
        MEMBER(PlayedListLoaded, Kept),
        MEMBER(PlayedCombinationCount, Kept),
        MEMBER(ProductZerosMax, Default),
        MEMBER(ProductZerosMin, Default),
        MEMBER(ProductLimitMax, Default),
        MEMBER(ProductLimitMin, Default),
        MEMBER(RowSumMax, Default),
        MEMBER(RowSumMin, Default),
        MEMBER(ResultBlocked, Default),
        MEMBER(Operator, Kept),
        MEMBER(LeagueRequestPause, Kept),
        MEMBER(ResultTexts, Kept),
        // Written by the controls that show them; the reset sets the controls.
        MEMBER(Switches, Kept),
        MEMBER(LimitTexts, Kept),
        MEMBER(SystemName, Kept),
        MEMBER(PlayDate, Kept),
        MEMBER(MatchNames, Kept),
        MEMBER(TeamNames, Kept),
    };
    // Returns a reference to the function-local static, so callers share the one list.
    return members;
}

#undef MEMBER

std::unique_ptr<SystemModel> Fresh() { return std::make_unique<SystemModel>(); }

// Every listed member is overwritten in list order. Two calls give equal models, which lets one
// scribbled model serve as the reference for members that a reset must keep.
std::unique_ptr<SystemModel> Scribbled() {
    auto m = Fresh();
    for (const Member& member : Members()) member.Scribble(*m);
    return m;
}

// Each expectation is stored as a named bool and all are reported, so several wrong defaults show
// up together instead of stopping at the first.
TEST(SystemModel, DefaultsAfterInitialisation) {
    auto model = CreateModel();
    const SystemModel& m = *model;
    struct Default {
        const char* Name;
        bool Holds;
    };
    // TeamNames alternate home and away: team t belongs to match (t + 1) / 2, so team 8 is the
    // away team of match 4.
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
        {"quick conditions allow everything", AllCells(m.MatchSignAllowed, 1) && AllCells(m.MatchGoalsAllowed, 1) &&
                                                  AllCells(m.MatchDiffAllowed, 1) &&
                                                  AllCells(m.LetterCountAllowed, 1) && AllCells(m.SignCountAllowed, 1)},
        {"group counts allowed, no group marks",
         AllCells(m.GroupSignCountAllowed, 1) && AllCells(m.GroupGoalSumCountAllowed, 1) &&
             AllCells(m.GroupGoalDiffCountAllowed, 1) && AllCells(m.GroupSignMarks, 0) &&
             AllCells(m.GroupGoalSumMarks, 0) && AllCells(m.GroupGoalDiffMarks, 0)},
        {"no slot active", AllCells(m.LetterConditionActive, 0) && AllCells(m.GoalConditionActive, 0) &&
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
        {"no switch ticked, no limit edits yet", m.Switches == FilterSwitches{} && !m.LimitTexts},
        {"no system name or play date", m.SystemName.empty() && m.PlayDate.empty()},
        {"match and team names as their labels start",
         m.MatchNames[1] == "Match 1" && m.MatchNames[4] == "Match 4" && m.TeamNames[1] == "Hemmalag 1" &&
             m.TeamNames[2] == "Bortalag 1" && m.TeamNames[8] == "Bortalag 4"},
    };
    // The streamed name tells which default failed.
    for (const Default& d : defaults) EXPECT_TRUE(d.Holds) << d.Name;
}

// The corners fit code = 11 × home + away + 1, with F counted as 10. For example, 1 - 0 gives 11 ×
// 1 + 0 + 1 = 12, and F - F gives 11 × 10 + 10 + 1 = 121. The last case checks that ResultCodeOf
// and the table agree for a middle value.
TEST(SystemModel, ResultTextsByResultCode) {
    auto m = CreateModel();
    const std::pair<int, const char*> corners[] = {
        {1, "0 - 0"}, {11, "0 - F"}, {12, "1 - 0"}, {111, "F - 0"}, {121, "F - F"}, {ResultCodeOf(3, 7), "3 - 7"},
    };
    for (const auto& [code, text] : corners) EXPECT_EQ(m->ResultTexts[code], text) << code;
}

// A model as constructed already holds what InitializeVariables sets, and
// InitializeVariables reaches every table whatever it held before.
TEST(SystemModel, ConstructionAndInitialisationAgreeTableByTable) {
    // A constructor-only model, a CreateModel model, and a scribbled model passed through
    // InitializeVariables must agree on every member, Kept ones included. The first comparison
    // shows that construction already matches initialisation. The second shows that
    // InitializeVariables writes every member instead of relying on earlier defaults.
    const auto fresh = Fresh();
    const auto initialised = CreateModel();
    const auto fromScribbles = Scribbled();
    InitializeVariables(*fromScribbles);
    for (const Member& member : Members()) {
        EXPECT_TRUE(member.Same(*fresh, *initialised)) << member.Name << " after construction";
        EXPECT_TRUE(member.Same(*fresh, *fromScribbles)) << member.Name << " after InitializeVariables";
    }
}

// Scribbled twice, so Kept members can be compared with an identical untouched copy.
TEST(SystemModel, ResetSystemTablesRestoresTheSystemAndKeepsTheRun) {
    const auto fresh = Fresh();
    const auto scribbled = Scribbled();
    const auto reset = Scribbled();
    ResetSystemTables(*reset);
    for (const Member& member : Members()) {
        switch (member.Reset) {
        case OnReset::Default: EXPECT_TRUE(member.Same(*reset, *fresh)) << member.Name << " back to its default"; break;
        case OnReset::Kept: EXPECT_TRUE(member.Same(*reset, *scribbled)) << member.Name << " kept"; break;
        // The One members are compared with 1 after the loop, since their reset value matches
        // neither reference model.
        case OnReset::One: break;  // below
        }
    }
    // Both were scribbled to 7, so reading 1 here shows the reset wrote them.
    EXPECT_EQ(reset->PartFrom, 1);
    EXPECT_EQ(reset->PartTo, 1);
}

}  // namespace
}  // namespace vindra
