#pragma once
// The shared data model: every table, flag and limit of a system, with the
// index ranges and defaults the rest of the program relies on. One instance
// lives for the whole run (see InitializeVariables).

#include <memory>
#include <string>

#include "model/Table.h"

namespace vindra {

constexpr int MaxRows = 200000;
constexpr int GoalF = 10;  // "F": ten goals or more

// One candidate or stored row: byte t (1..8) holds the goals of team t.
// Only bytes 1 .. 2 x MatchCount carry meaning.
struct Row {
    Byte Goals[8]{};
    Byte& operator[](int t) {
        assert(t >= 1 && t <= 8);
        return Goals[t - 1];
    }
    Byte operator[](int t) const {
        assert(t >= 1 && t <= 8);
        return Goals[t - 1];
    }
    bool operator==(const Row&) const = default;
};

template <typename T>
using TeamGoalGrid = Table<Table<T, 0, 10>, 1, 8>;  // [team 1..8][goal 0..10]

struct CouponRecord {
    Integer Active = 0;
    Table<Integer, 1, 8> TeamMask{};  // GoalMask per team: bit g = g goals, bit 10 = F
    Integer RowsCovered = 0;
};

// Copies of the pool operator's answers; their meaning belongs to the
// operator services, only their shapes and defaults are fixed here.
struct OperatorCache {
    Table<Table<std::string, 1, 10>, 1, 6> DrawTexts;        // six texts per draw
    Table<Integer, 1, 10> DrawIntegers{};                     // one Integer per draw
    Table<Table<std::string, 1, 10>, 1, 16> DrawMoreTexts;    // sixteen more texts per draw
    Integer DrawCount = 0;
    Table<Table<Table<std::string, 1, 88>, 1, 10>, 1, 2> DistributionTexts;  // per draw, per goal cell
    Table<std::string, 1, 40> LeagueNames;
    Table<Table<std::string, 1, 24>, 1, 2> LeagueTeams;
    Table<Table<std::string, 1, 1080>, 1, 21> LeagueRows;
    Table<Table<Table<std::string, 1, 5>, 1, 13>, 1, 15> MatchInfo;
    Table<Integer, 1, 13> MatchInfoNumbers{};
    Table<Integer, 1, 40> LeagueNumbers{};
    Table<std::string, 1, 40> LeagueTexts;
    Byte LeagueDataFetched = 0;
    std::string CheckedDrawText;
    Byte FinalResultFetched = 0;
    Byte LiveScoreFetched = 0;
};

// Indices of DigitPatterns, in table order.
enum DigitPattern {
    singlar, ettpar, tvapar, trepar, fyrapar, entriss, tvatriss, ettfyrtal, tvafyrtal,
    femtal, sextal, sjutal, attatal, trissopar, trissotvapar, tvatrissopar, fyrtalopar,
    fyrtalotvapar, femtalopar, femtalotriss, sextalopar, fyrtalotriss
};

// Letter codes held in GoalMarks and ClickCode.
enum Letter { NoLetter = 0, LetterA = 1, LetterB = 2, LetterC = 3, LetterD = 4 };

struct SystemModel {
    // --- Row stores, counts and state flags ---
    Table<Row, 0, MaxRows> Rows;
    Table<Row, 0, MaxRows> ReducedRows;
    Integer RowCount = 0;
    Integer ReducedRowCount = 0;
    Byte RowsReduced = 0;
    Byte RowsComputed = 0;
    Integer FullSystemSize = 0;
    Byte RowsMoved = 0;
    Byte OddsRowsListed = 0;
    Byte SystemSaved = 1;
    Byte HandedIn = 0;
    Byte SystemLoading = 0;
    Integer LoadedRowCount = 0;
    Table<std::string, 1, 4> LoadedMatchNames;  // match names read from the last system file
    Byte LoadedSwitchLetter = 0, LoadedSwitchResult = 0, LoadedSwitchPayout = 0,
         LoadedSwitchDigit = 0, LoadedSwitchTeam = 0, LoadedSwitchMatch = 0,
         LoadedSwitchGoal = 0, LoadedSwitchGroup = 0;
    Integer ClickCode = 0;
    Integer SavedRangeFileCount = 0;
    Integer SavedRangeFrom = 0, SavedRangeTo = 0;
    Table<Integer, 0, MaxRows> RowOdds{};

    // --- Goal grids, match count and draw data ---
    TeamGoalGrid<Byte> GoalMarks{};
    TeamGoalGrid<Byte> GoalPoints{};
    TeamGoalGrid<Byte> PublicDistribution{};
    TeamGoalGrid<Integer> GoalFrequency{};
    TeamGoalGrid<Integer> ReductionPoints{};
    TeamGoalGrid<Integer> ReducedGoalFrequency{};
    TeamGoalGrid<Integer> ReducedGoalPercent{};
    Byte MatchCount = 4;
    Byte DistributionFetched = 0;
    std::string DistributionFetchedAt;
    Integer DrawNumber = 0;
    Integer GameNumber = 1;
    Integer Stake = 1;
    Integer SelectedDraw = 0;
    Byte DrawListFetched = 0;
    std::string ProgramFolder;
    Integer VersionNoticeCount = 0;

    // --- Quick conditions (1 = allowed) ---
    Table<Table<Integer, 1, 3>, 1, 4> MatchSignAllowed{};    // [match][1, X, 2]
    Table<Table<Integer, 0, 20>, 1, 4> MatchGoalsAllowed{};  // [match][total goals]
    Table<Table<Byte, 0, 10>, 1, 4> MatchDiffAllowed{};      // [match][|difference|]
    Table<Table<Integer, 0, 8>, 1, 4> LetterCountAllowed{};  // [letter A..D][teams]
    Table<Table<Byte, 0, 4>, 1, 3> SignCountAllowed{};       // [home wins, draws, away wins][matches]
    Byte TotalGoalsMin = 0, TotalGoalsMax = 80;
    Byte HomeGoalsMin = 0, HomeGoalsMax = 40;
    Byte AwayGoalsMin = 0, AwayGoalsMax = 40;

    // --- Letter-group conditions ---
    Table<Table<Table<Integer, 1, 4>, 1, 8>, 1, 20> LetterConditionMarks{};
    Table<Table<Integer, 0, 9>, 1, 20> LetterConditionCounts{};
    Table<Integer, 1, 20> LetterConditionActive{};
    Integer LetterConditionCount = 0;

    // --- Goal conditions ---
    Table<Table<Table<Integer, 0, 10>, 1, 8>, 1, 20> GoalConditionMarks{};
    Table<Table<Integer, 0, 8>, 1, 20> GoalConditionCounts{};
    Table<Integer, 1, 20> GoalConditionActive{};
    Integer GoalConditionCount = 0;

    // --- Team conditions ---
    Table<Integer, 1, 20> TeamConditionActive{};
    Table<Table<Integer, 1, 8>, 1, 20> TeamConditionTeams{};
    Table<Integer, 1, 20> TeamConditionGoalsMin{}, TeamConditionGoalsMax{};
    Table<Table<Integer, 0, 8>, 1, 20> TeamConditionCounts{};
    Table<Integer, 1, 20> TeamConditionTotalMin{}, TeamConditionTotalMax{};
    Table<Integer, 1, 20> TeamConditionSpreadMin{}, TeamConditionSpreadMax{};
    Integer TeamConditionCount = 0;

    // --- Match conditions ---
    Table<Table<Integer, 1, 4>, 1, 20> MatchConditionMatches{};
    Table<Integer, 1, 20> MatchConditionActive{};
    Table<Integer, 1, 20> MatchConditionGoalsMin{}, MatchConditionGoalsMax{};
    Table<Table<Integer, 0, 4>, 1, 20> MatchConditionGoalsCounts{};
    Table<Integer, 1, 20> MatchConditionTotalMin{}, MatchConditionTotalMax{};
    Table<Integer, 1, 20> MatchConditionDiffMin{}, MatchConditionDiffMax{};
    Table<Table<Integer, 0, 4>, 1, 20> MatchConditionDiffCounts{};
    Integer MatchConditionCount = 0;

    // --- Group conditions (one set) ---
    Table<Table<Integer, 1, 3>, 1, 4> GroupSignMarks{};
    Table<Table<Integer, 0, 20>, 1, 4> GroupGoalSumMarks{};
    Table<Table<Byte, 0, 10>, 1, 4> GroupGoalDiffMarks{};
    Table<Integer, 0, 4> GroupSignCountAllowed{}, GroupGoalSumCountAllowed{},
        GroupGoalDiffCountAllowed{};

    // --- Result conditions ---
    Table<Table<Table<Integer, 1, 121>, 1, 100>, 1, 4> PerMatchResultMarks{};  // [match][slot][result]
    Table<Table<Integer, 0, 4>, 1, 100> PerMatchResultCounts{};
    Table<Table<Byte, 1, 121>, 1, 100> AnyMatchResultMarks{};
    Table<Table<Integer, 0, 4>, 1, 100> AnyMatchResultCounts{};
    Table<Integer, 1, 100> AnyMatchMarkCount{};
    Table<Table<Table<Integer, 1, 3>, 1, 121>, 1, 4> LegacyResultTable{};
    Table<Table<Byte, 1, 8>, 1, 3> LegacyResultFlags{};

    // --- Goal-digit conditions ---
    Table<Integer, 0, 21> DigitPatterns{};  // 1 must occur, 2 may occur, 3 must not occur
    Table<Table<Byte, 0, 8>, 0, 10> DigitCountForbidden{};
    Integer HomeSpreadMax = 10, HomeSpreadMin = 0, AwaySpreadMax = 10, AwaySpreadMin = 0;

    // --- Payout interval ---
    Integer PayoutMax = 10000000;  // 10,000,000 or more: no upper bound
    Integer PayoutMin = 0;

    // --- Coupons and printing ---
    Table<CouponRecord, 0, MaxRows> Coupons;
    Table<CouponRecord, 0, MaxRows> CouponWork;
    Integer CouponCount = 0;
    Byte CouponsBuilt = 0;
    Integer CurrentCoupon = 1;
    Byte PrintPortrait = 1;
    std::string PrintOrientationText;

    // --- Reduction and odds ---
    Integer ReductionTarget = 0;
    Integer NoReduceMultiplier = 1;
    Integer KeptListCount = 0, RemovedListCount = 0;
    Byte PlayedListLoaded = 0;
    Integer PlayedCombinationCount = 0;
    Integer ProductZerosMax = 9, ProductZerosMin = 0, ProductLimitMax = 1000,
            ProductLimitMin = 0, RowSumMax = 600, RowSumMin = 0;
    Table<Table<Integer, 1, 121>, 1, 3> ResultBlocked{};

    // --- Pool operator services ---
    OperatorCache Operator;
    Integer LeagueRequestPause = 100;  // milliseconds

    // Result texts "h - a" by ResultCode 1..121.
    Table<std::string, 1, 121> ResultTexts;
};

// Sets every entry of the model to its default. Runs once, before any window.
void InitializeVariables(SystemModel& m);

// Creates a model on the heap (the row and coupon stores are megabytes) and
// initialises it.
std::unique_ptr<SystemModel> CreateModel();

// Text of one goal value: "0".."9", or "F" for ten.
std::string GoalText(int goals);

// ResultCode of a result: 11 x home + away + 1.
constexpr int ResultCodeOf(int home, int away) { return 11 * home + away + 1; }

}  // namespace vindra
