#pragma once
// Reduction of the computed rows to a target count: straight (a uniform
// random choice of rows) or varying (rows drawn goal by goal with the
// player's points as weights), the reduced distribution, and the removal of
// a reduction. Plain C++ over the model; the windows are reached only
// through the EngineHost (messages, labels, buttons), the platform through
// the LongRun (the busy state, the click check and the random draws).

#include <cstdint>

#include "model/EngineHost.h"
#include "model/LongRun.h"
#include "model/RowEngine.h"
#include "model/SystemModel.h"

namespace vindra {

// Texts the reduction shows. The first four come as messages through
// EngineHost::ShowMessage; the last is the caption of the window's LAvbr,
// shown through EngineHost::ShowReductionStopped.
inline constexpr const char* TargetTooHighMessage = "För många rader.";
inline constexpr const char* TargetTooLowMessage = "Antal rader? Ändra!.";
inline constexpr const char* PointsMissingMessage = "Fyll i poängen!";
inline constexpr const char* ReducedStoreFullMessage = "För många rader. Avbryt!";
inline constexpr const char* ReductionStoppedText = "Reduceringen är avbruten!";

enum class ReductionMethod {
    Varying,   // RBVarreduc, "Varierande reducering"
    Straight,  // RBRakreduc, "Rak reducering"
};

enum class ReductionResult {
    Reduced,         // the target was reached (always so for a straight run)
    StoppedByClick,  // a varying run stopped at a click; its rows form the reduction
    StoppedFull,     // a varying run filled the reduced store ("För många rader. Avbryt!")
    TargetRefused,   // the target is not in 1 .. RowCount - 1; nothing changed
    PointsMissing,   // "Fyll i poängen!": a team in play has no points on a marked goal; nothing changed
};

// The main window's three count labels.
void ShowCounts(EngineHost& host, const RowCountTexts& texts);

// True for the two refusals, after which the reduction is as it was.
constexpr bool Refused(ReductionResult r) {
    return r == ReductionResult::TargetRefused || r == ReductionResult::PointsMissing;
}

// The "Reducera" button: checks ReductionTarget against RowCount (showing
// "För många rader." and/or "Antal rader? Ändra!."), runs the chosen
// reduction with the hourglass shown, and after a run that kept rows counts
// the reduced distribution, shows it, makes the reduced rows the current
// set and shows the counts (LKRader, LAntalRader, LAntalkuponger, the main
// window's counts, "Ta bort all reducering" enabled).
ReductionResult RunReduction(SystemModel& m, EngineHost& host, LongRun& run, ReductionMethod method);

// The varying run with target 1 <= target < RowCount. Refuses with
// PointsMissing (after showing "Fyll i poängen!") when some team in play has
// no points on its marked goals; otherwise ends with at most target distinct
// rows, each passing the row filter and found among the computed rows, in
// ascending RowKey order, RowsReduced = 1 and the counts shown. Runs until
// the target is reached or the player clicks. A target out of range is
// refused silently (TargetRefused).
ReductionResult ReduceVarying(SystemModel& m, EngineHost& host, LongRun& run, int target);
// The same run done the plain way: every draw compared with every kept row
// and every computed row, the kept rows put in order by an exchange sort.
// Same draws, clicks, rows and order as ReduceVarying; kept as the reference
// that tests and the benchmark compare the fast run against.
ReductionResult ReduceVaryingLiteral(SystemModel& m, EngineHost& host, LongRun& run, int target);

// The straight run with target 1 <= target < RowCount: exactly target
// distinct computed rows chosen uniformly, in the order of Rows. A target out
// of range is refused silently (TargetRefused).
ReductionResult ReduceStraight(SystemModel& m, EngineHost& host, LongRun& run, int target);

// "Ta bort all reducering": the computed rows become the current set again;
// the reduced rows and their distribution are kept but no longer shown.
void RemoveAllReduction(SystemModel& m, EngineHost& host);

// The reduced distribution into the window: the X cells cleared, then each
// written from ReducedGoalPercent. Also used after a system file is loaded.
void ShowReducedDistribution(const SystemModel& m, EngineHost& host);

// A whole percentage: part x 100 / whole in floating point, rounded to the
// nearest integer with halves to the even neighbour (1 of 8 gives 12, 3 of
// 8 gives 38). 0 when whole is 0.
int RoundedPercent(long long part, long long whole);

// A row read as a base-11 number over the teams in play, team 1 the most
// significant digit.
std::uint32_t RowKey(const Row& row, int matchCount);

}  // namespace vindra
