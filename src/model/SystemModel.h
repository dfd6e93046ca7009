#pragma once
// The shared data model: every table, flag and limit of a system, with the
// index ranges and defaults the rest of the program relies on. One instance
// lives for the whole run (see InitializeVariables).
//
// Every default is named once, in Defaults. The member initialisers, the
// start-up initialisation, the whole-system reset and the windows' start
// texts all take their values from there, so a freshly constructed model
// already holds the defaults.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "model/DrawListTables.h"
#include "model/Table.h"

namespace vindra {

constexpr int MaxRows = 200000;
constexpr int GoalF = 10;      // "F": ten goals or more; goals run 0..GoalF
constexpr int TeamCount = 8;   // teams 1..8: match m has home team 2m-1, away team 2m
constexpr int MaxMatches = 4;  // matches 1..4 (a system plays 2, 3 or 4 of them)

// A highest payout of this or more sets no upper bound on the estimate.
constexpr Integer PayoutNoUpperBound = 10000000;
// A highest payout of exactly this with a lowest of 0 turns the payout group
// off altogether. It is ten times the no-upper-bound value and beyond what the
// interval edits offer, so only a loaded system file can set it.
constexpr Integer PayoutGroupOffMax = 100000000;

// States of a DigitPatterns entry.
enum DigitPatternState { PatternMustOccur = 1, PatternMayOccur = 2, PatternMustNotOccur = 3 };

struct Defaults {
    static constexpr Byte MatchCount = 4;
    static constexpr Integer GameNumber = 1;
    static constexpr Integer Stake = 1;

    // Entry of an allowed table (quick conditions, group counts): 1 allowed.
    static constexpr Byte Allowed = 1;
    static constexpr Byte TotalGoalsMin = 0, TotalGoalsMax = 80;
    static constexpr Byte HomeGoalsMin = 0, HomeGoalsMax = 40;
    static constexpr Byte AwayGoalsMin = 0, AwayGoalsMax = 40;

    // Intervals of a team-condition slot.
    static constexpr Integer TeamGoalsMin = 0, TeamGoalsMax = 10;
    static constexpr Integer TeamTotalMin = 0, TeamTotalMax = 80;
    static constexpr Integer TeamSpreadMin = 0, TeamSpreadMax = 10;
    // Intervals of a match-condition slot.
    static constexpr Integer MatchGoalsMin = 0, MatchGoalsMax = 20;
    static constexpr Integer MatchTotalMin = 0, MatchTotalMax = 80;
    static constexpr Integer MatchDiffMin = 0, MatchDiffMax = 10;

    static constexpr Integer DigitPattern = PatternMayOccur;
    static constexpr Integer HomeSpreadMax = 10, HomeSpreadMin = 0;
    static constexpr Integer AwaySpreadMax = 10, AwaySpreadMin = 0;

    static constexpr Integer PayoutMax = PayoutNoUpperBound, PayoutMin = 0;

    static constexpr Byte SystemSaved = 1;
    static constexpr Integer CurrentCoupon = 1;
    static constexpr Byte PrintPortrait = 1;
    static constexpr Integer NoReduceMultiplier = 1;
    static constexpr Integer ProductZerosMax = 9, ProductZerosMin = 0;
    static constexpr Integer ProductLimitMax = 1000, ProductLimitMin = 0;
    static constexpr Integer RowSumMax = 600, RowSumMin = 0;
    static constexpr Integer LeagueRequestPause = 100;  // milliseconds

    // The own-rows range after a whole-system reset (at start it is 0, 0).
    static constexpr Integer PartRangeAfterReset = 1;
};

// Result texts "h - a" by ResultCode 1..121.
using ResultTextTable = Table<std::string, 1, 121>;
ResultTextTable BuildResultTexts();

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
    bool operator==(const CouponRecord&) const = default;
};

// Copies of the pool operator's answers; their meaning belongs to the
// operator services, only their shapes and defaults are fixed here. The
// draw list has tables of its own (DrawList).
struct OperatorCache {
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
    bool operator==(const OperatorCache&) const = default;
};

// Indices of DigitPatterns, in table order.
enum DigitPattern {
    singlar,
    ettpar,
    tvapar,
    trepar,
    fyrapar,
    entriss,
    tvatriss,
    ettfyrtal,
    tvafyrtal,
    femtal,
    sextal,
    sjutal,
    attatal,
    trissopar,
    trissotvapar,
    tvatrissopar,
    fyrtalopar,
    fyrtalotvapar,
    femtalopar,
    femtalotriss,
    sextalopar,
    fyrtalotriss
};

// The eight "aktiv" switches of the main window.
struct FilterSwitches {
    bool Team = false;    // CBlagvlk
    bool Match = false;   // CBMvlk
    bool Letter = false;  // CBADvlk
    bool Result = false;  // CBSperr
    bool Payout = false;  // CBPoeng
    bool Digit = false;   // CBNr
    bool Goal = false;    // CBMalsk
    bool Group = false;   // CBMarkering
    bool operator==(const FilterSwitches&) const = default;
};

// Texts of the six goal-limit edits, in the order
// EMinmal, EMaxmal, EMinmalH, EMaxmalH, EMinmalB, EMaxmalB.
using GoalLimitTexts = std::array<std::string, 6>;

// The names the match labels and the team labels start with: "Match 1" ..
// "Match 4", and "Hemmalag 1", "Bortalag 1" .. "Bortalag 4".
Table<std::string, 1, 4> InitialMatchNames();
Table<std::string, 1, 8> InitialTeamNames();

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
    Byte SystemSaved = Defaults::SystemSaved;
    Byte HandedIn = 0;
    Byte SystemLoading = 0;
    Integer LoadedRowCount = 0;
    Table<std::string, 1, 4> LoadedMatchNames;  // match names read from the last system file
    Byte LoadedSwitchLetter = 0, LoadedSwitchResult = 0, LoadedSwitchPayout = 0, LoadedSwitchDigit = 0,
         LoadedSwitchTeam = 0, LoadedSwitchMatch = 0, LoadedSwitchGoal = 0, LoadedSwitchGroup = 0;
    Integer ClickCode = 0;
    Integer PartFileCount = 0;
    Integer PartFrom = 0, PartTo = 0;
    Table<Integer, 0, MaxRows> RowOdds{};

    // --- Goal grids, match count and draw data ---
    TeamGoalGrid<Byte> GoalMarks{};
    TeamGoalGrid<Byte> GoalPoints{};
    TeamGoalGrid<Byte> PublicDistribution{};
    TeamGoalGrid<Integer> GoalFrequency{};
    TeamGoalGrid<Integer> ReductionPoints{};
    TeamGoalGrid<Integer> ReducedGoalFrequency{};
    TeamGoalGrid<Integer> ReducedGoalPercent{};
    Byte MatchCount = Defaults::MatchCount;
    Byte DistributionFetched = 0;
    std::string DistributionFetchedAt;
    Integer DrawNumber = 0;
    Integer GameNumber = Defaults::GameNumber;
    Integer Stake = Defaults::Stake;
    Integer SelectedDraw = 0;
    Byte DrawListFetched = 0;
    DrawListTable DrawList;     // the fetched draws, entry N = row N of the draw programme
    Integer DrawListCount = 0;  // draws found by the last fetch, 0..10
    std::string ProgramFolder;
    Integer VersionNoticeCount = 0;

    // --- Quick conditions (1 = allowed) ---
    Table<Table<Integer, 1, 3>, 1, 4> MatchSignAllowed = Filled(Defaults::Allowed);    // [match][1, X, 2]
    Table<Table<Integer, 0, 20>, 1, 4> MatchGoalsAllowed = Filled(Defaults::Allowed);  // [match][total goals]
    Table<Table<Byte, 0, 10>, 1, 4> MatchDiffAllowed = Filled(Defaults::Allowed);      // [match][|difference|]
    Table<Table<Integer, 0, 8>, 1, 4> LetterCountAllowed = Filled(Defaults::Allowed);  // [letter A..D][teams]
    // [home wins, draws, away wins][matches]
    Table<Table<Byte, 0, 4>, 1, 3> SignCountAllowed = Filled(Defaults::Allowed);
    Byte TotalGoalsMin = Defaults::TotalGoalsMin, TotalGoalsMax = Defaults::TotalGoalsMax;
    Byte HomeGoalsMin = Defaults::HomeGoalsMin, HomeGoalsMax = Defaults::HomeGoalsMax;
    Byte AwayGoalsMin = Defaults::AwayGoalsMin, AwayGoalsMax = Defaults::AwayGoalsMax;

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
    Table<Integer, 1, 20> TeamConditionGoalsMin = Filled(Defaults::TeamGoalsMin);
    Table<Integer, 1, 20> TeamConditionGoalsMax = Filled(Defaults::TeamGoalsMax);
    Table<Table<Integer, 0, 8>, 1, 20> TeamConditionCounts{};
    Table<Integer, 1, 20> TeamConditionTotalMin = Filled(Defaults::TeamTotalMin);
    Table<Integer, 1, 20> TeamConditionTotalMax = Filled(Defaults::TeamTotalMax);
    Table<Integer, 1, 20> TeamConditionSpreadMin = Filled(Defaults::TeamSpreadMin);
    Table<Integer, 1, 20> TeamConditionSpreadMax = Filled(Defaults::TeamSpreadMax);
    Integer TeamConditionCount = 0;

    // --- Match conditions ---
    Table<Table<Integer, 1, 4>, 1, 20> MatchConditionMatches{};
    Table<Integer, 1, 20> MatchConditionActive{};
    Table<Integer, 1, 20> MatchConditionGoalsMin = Filled(Defaults::MatchGoalsMin);
    Table<Integer, 1, 20> MatchConditionGoalsMax = Filled(Defaults::MatchGoalsMax);
    Table<Table<Integer, 0, 4>, 1, 20> MatchConditionGoalsCounts{};
    Table<Integer, 1, 20> MatchConditionTotalMin = Filled(Defaults::MatchTotalMin);
    Table<Integer, 1, 20> MatchConditionTotalMax = Filled(Defaults::MatchTotalMax);
    Table<Integer, 1, 20> MatchConditionDiffMin = Filled(Defaults::MatchDiffMin);
    Table<Integer, 1, 20> MatchConditionDiffMax = Filled(Defaults::MatchDiffMax);
    Table<Table<Integer, 0, 4>, 1, 20> MatchConditionDiffCounts{};
    Integer MatchConditionCount = 0;

    // --- Group conditions (one set) ---
    Table<Table<Integer, 1, 3>, 1, 4> GroupSignMarks{};
    Table<Table<Integer, 0, 20>, 1, 4> GroupGoalSumMarks{};
    Table<Table<Byte, 0, 10>, 1, 4> GroupGoalDiffMarks{};
    Table<Integer, 0, 4> GroupSignCountAllowed = Filled(Defaults::Allowed);
    Table<Integer, 0, 4> GroupGoalSumCountAllowed = Filled(Defaults::Allowed);
    Table<Integer, 0, 4> GroupGoalDiffCountAllowed = Filled(Defaults::Allowed);

    // --- Result conditions ---
    Table<Table<Table<Integer, 1, 121>, 1, 100>, 1, 4> PerMatchResultMarks{};  // [match][slot][result]
    Table<Table<Integer, 0, 4>, 1, 100> PerMatchResultCounts{};
    Table<Table<Byte, 1, 121>, 1, 100> AnyMatchResultMarks{};
    Table<Table<Integer, 0, 4>, 1, 100> AnyMatchResultCounts{};
    Table<Integer, 1, 100> AnyMatchMarkCount{};
    Table<Table<Table<Integer, 1, 3>, 1, 121>, 1, 4> LegacyResultTable{};
    Table<Table<Byte, 1, 8>, 1, 3> LegacyResultFlags{};

    // --- Goal-digit conditions ---
    Table<Integer, 0, 21> DigitPatterns = Filled(Defaults::DigitPattern);  // a DigitPatternState each
    Table<Table<Byte, 0, 8>, 0, 10> DigitCountForbidden{};
    Integer HomeSpreadMax = Defaults::HomeSpreadMax, HomeSpreadMin = Defaults::HomeSpreadMin;
    Integer AwaySpreadMax = Defaults::AwaySpreadMax, AwaySpreadMin = Defaults::AwaySpreadMin;

    // --- Payout interval ---
    Integer PayoutMax = Defaults::PayoutMax;  // PayoutNoUpperBound or more: no upper bound
    Integer PayoutMin = Defaults::PayoutMin;

    // --- Coupons and printing ---
    Table<CouponRecord, 0, MaxRows> Coupons;
    Table<CouponRecord, 0, MaxRows> CouponWork;
    Integer CouponCount = 0;
    // The coupon builder's bookkeeping: records above this one are all zero,
    // so a build clears only records 1 to this one.
    Integer CouponRecordsInUse = MaxRows;
    Byte CouponsBuilt = 0;
    Integer CurrentCoupon = Defaults::CurrentCoupon;
    Byte PrintPortrait = Defaults::PrintPortrait;
    std::string PrintOrientationText;

    // --- Reduction and odds ---
    Integer ReductionTarget = 0;
    Integer NoReduceMultiplier = Defaults::NoReduceMultiplier;
    Integer KeptListCount = 0, RemovedListCount = 0;
    Byte PlayedListLoaded = 0;
    Integer PlayedCombinationCount = 0;
    Integer ProductZerosMax = Defaults::ProductZerosMax, ProductZerosMin = Defaults::ProductZerosMin;
    Integer ProductLimitMax = Defaults::ProductLimitMax, ProductLimitMin = Defaults::ProductLimitMin;
    Integer RowSumMax = Defaults::RowSumMax, RowSumMin = Defaults::RowSumMin;
    Table<Table<Integer, 1, 121>, 1, 3> ResultBlocked{};

    // --- Pool operator services ---
    OperatorCache Operator;
    Integer LeagueRequestPause = Defaults::LeagueRequestPause;  // milliseconds

    ResultTextTable ResultTexts = BuildResultTexts();

    // --- What the windows' controls hold beside the tables ---
    // Each is written by its control's own handler on every change, by the
    // player or by code, and read from here by everyone else.
    FilterSwitches Switches;  // the main window's eight "aktiv" switches
    // The six goal-limit edits as typed. None while there are no edits (a
    // model used without windows): a computation then keeps the limits as
    // they stand.
    std::optional<GoalLimitTexts> LimitTexts;
    std::string SystemName;                                     // ESystemnamn
    std::string PlayDate;                                       // ESpeldatum
    Table<std::string, 1, 4> MatchNames = InitialMatchNames();  // the main window's LMatch1..LMatch4
    // The team-condition editor's team labels L11..L18, which name the teams.
    Table<std::string, 1, 8> TeamNames = InitialTeamNames();
};

// Sets every entry of the model to its default. Runs once, before any window.
void InitializeVariables(SystemModel& m);

// The model's part of the whole-system reset: the goal marks and points,
// the public distribution, every condition and limit, the payout interval,
// the row stores and row state, the reduction grids, game number and stake
// back to their defaults, and the own-rows range to 1 .. 1. Keeps the match
// count, the draw number, the distribution's fetched flag and time, the goal
// frequencies, the goal-digit count marks, the saved and loading flags, the
// coupon stores and what the program learnt in this run (folder, draw list,
// operator answers, version notices).
void ResetSystemTables(SystemModel& m);

// The families of the reset, one routine each, for the whole-system reset
// to run step by step in its order.
void ClearRowStores(SystemModel& m);  // Rows and RowOdds cleared in one pass, copied over ReducedRows
void ClearRowState(SystemModel& m);   // no rows, no reduction, no coupons
void ResetQuickConditions(SystemModel& m);
void ResetGroupConditions(SystemModel& m);
void ResetResultConditions(SystemModel& m);
void ResetLetterConditions(SystemModel& m);
void ResetGoalConditions(SystemModel& m);
void ResetTeamConditions(SystemModel& m);
void ResetMatchConditions(SystemModel& m);
void ResetDigitConditions(SystemModel& m);  // the patterns and the spreads
void ResetPayoutInterval(SystemModel& m);
void ClearReductionGrids(SystemModel& m);  // points, reduced frequencies and percentages
void ResetOddsLegacyValues(SystemModel& m);
void ResetSystemContent(SystemModel& m);  // all of the above and the rest of a system

// Creates a model on the heap (the row and coupon stores are megabytes) and
// initialises it.
std::unique_ptr<SystemModel> CreateModel();

// Text of one goal value: "0".."9", or "F" for ten.
std::string GoalText(int goals);

// ResultCode of a result: 11 x home + away + 1.
constexpr int ResultCodeOf(int home, int away) { return 11 * home + away + 1; }

}  // namespace vindra
