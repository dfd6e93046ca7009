#pragma once
// Reduction of the computed rows to a target count: straight (a uniform
// random choice of rows) or varying (rows drawn goal by goal with the
// player's points as weights), the reduced distribution, and the removal of
// a reduction. Plain C++ over the model. While a run goes on it reaches the
// windows only through the EngineHost (the reduced count as it grows, the
// stop notice, the messages inside the run) and the platform through the
// LongRun (the busy state, the click check and the random draws); what it
// leaves to show afterwards it returns.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/EngineHost.h"
#include "model/LongRun.h"
#include "model/RowEngine.h"
#include "model/SystemModel.h"

namespace vindra {

// Texts the reduction shows. The first two are returned in
// ReductionRun::Messages (a refused target, before any run); the next two
// are shown inside the run through EngineHost::ShowMessage; the last is the
// notice that a click stopped a varying run, shown and hidden through
// EngineHost::ShowReductionStopped.
inline constexpr const char* TargetTooHighMessage = "För många rader.";
inline constexpr const char* TargetTooLowMessage = "Antal rader? Ändra!.";
inline constexpr const char* PointsMissingMessage = "Fyll i poängen!";
inline constexpr const char* ReducedStoreFullMessage = "För många rader. Avbryt!";
inline constexpr const char* ReductionStoppedText = "Reduceringen är avbruten!";

enum class ReductionMethod {
    Varying,   // "Varierande reducering": rows drawn goal by goal, weighted by the points
    Straight,  // "Rak reducering": a uniform random choice of the computed rows
};

enum class ReductionResult {
    Reduced,         // the target was reached (always so for a straight run)
    StoppedByClick,  // a varying run stopped at a click; its rows form the reduction
    StoppedFull,     // a varying run filled the reduced store ("För många rader. Avbryt!")
    TargetRefused,   // the target is not in 1 .. RowCount - 1; nothing changed
    PointsMissing,   // "Fyll i poängen!": a team in play has no points on a marked goal; nothing changed
};

// True for the two refusals, after which the reduction is as it was.
constexpr bool Refused(ReductionResult r) {
    return r == ReductionResult::TargetRefused || r == ReductionResult::PointsMissing;
}

// A run that kept rows: the reduced rows are the current set, a reduction
// stands that can be removed, and any built coupons are gone.
struct ReductionKept {
    TeamGoalGrid<Integer> Percent{};  // ReducedGoalPercent, the reduced distribution
    RowCountTexts Counts;             // the row counts of the new current set
    int CouponCount = 0;              // CouponCount, now the reduced row count
    int RowCount = 0;                 // RowCount, the computed rows
    bool operator==(const ReductionKept&) const = default;
};

// What "Reducera" or a varying run leaves to show.
struct ReductionRun {
    ReductionResult Result = ReductionResult::Reduced;
    // Why the target was refused; empty when it was taken.
    std::vector<std::string> Messages;
    // The varying run's row filter rewrote the model's LimitTexts with the
    // goal limits it used; they are to be shown again.
    bool LimitTextsTaken = false;
    // The row counts the varying run ended with; none after a straight run
    // or a refusal.
    std::optional<RowCountTexts> Counts;
    // Set when the run kept rows.
    std::optional<ReductionKept> Kept;
    bool operator==(const ReductionRun&) const = default;
};

// The "Reducera" run: checks ReductionTarget against RowCount (returning
// "För många rader." and/or "Antal rader? Ändra!."), then in the run's busy
// state (the hourglass) hides the stop notice, drops the built coupons
// (CouponsBuilt = 0, the host told through DisableCopiesButton) and runs the
// chosen reduction. After a run that kept rows it counts the reduced
// distribution, makes the reduced rows the current set and returns what to
// show in Kept.
ReductionRun RunReduction(SystemModel& m, EngineHost& host, LongRun& run, ReductionMethod method);

// The varying run with target 1 <= target < RowCount. Refuses with
// PointsMissing (after showing "Fyll i poängen!") when some team in play has
// no points on its marked goals; otherwise ends with at most target distinct
// rows, each passing the row filter and found among the computed rows, in
// ascending RowKey order, RowsReduced = 1, and returns the counts to show
// (and LimitTextsTaken). Runs until the target is reached or the player
// clicks. A target out of range is refused silently (TargetRefused).
ReductionRun ReduceVarying(SystemModel& m, EngineHost& host, LongRun& run, int target);
// The same run done the plain way: every draw compared with every kept row
// and every computed row, the kept rows put in order by an exchange sort.
// Same draws, clicks, rows and order as ReduceVarying; kept as the reference
// that tests and the benchmark compare the fast run against.
ReductionRun ReduceVaryingLiteral(SystemModel& m, EngineHost& host, LongRun& run, int target);

// The straight run with target 1 <= target < RowCount: exactly target
// distinct computed rows chosen uniformly, in the order of Rows. A target out
// of range is refused silently (TargetRefused).
ReductionResult ReduceStraight(SystemModel& m, EngineHost& host, LongRun& run, int target);

// A reduction removed: the computed rows are the current set again, no
// reduction stands, and any built coupons are gone.
struct ReductionRemoved {
    RowCountTexts Counts;  // the row counts of the computed rows
    int RowCount = 0;      // RowCount, the computed rows
    int CouponCount = 0;   // CouponCount, now the computed row count
    bool operator==(const ReductionRemoved&) const = default;
};

// "Ta bort all reducering": the computed rows become the current set again;
// the reduced rows and their distribution are kept but no longer current.
ReductionRemoved RemoveAllReduction(SystemModel& m);

// A whole percentage: part x 100 / whole in floating point, rounded to the
// nearest integer with halves to the even neighbour (1 of 8 gives 12, 3 of
// 8 gives 38). 0 when whole is 0.
int RoundedPercent(long long part, long long whole);

// A row read as a base-11 number over the teams in play, team 1 the most
// significant digit.
std::uint32_t RowKey(const Row& row, int matchCount);

}  // namespace vindra
