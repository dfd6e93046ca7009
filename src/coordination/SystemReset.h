#pragma once
// The whole-system reset behind the main window's "0" button, the count
// selector, a draw of another size and the system load, and the redraw of
// every window after a system load.

#include "context/AppContext.h"

namespace vindra {

// Brings every condition, mark, limit, reduction and row table back to its
// default and redraws the windows that show them, step by step in a fixed
// order: the controls set along the way run their handlers, and the last
// write to each switch and count wins. Keeps the number of matches (and the
// layout for it), the draw number, the distribution's fetched flag and
// time, the goal frequencies, the goal-digit count marks, the play date and
// the hidden Labelrader.
void ResetSystem(AppContext& ctx);

// Both result-condition families and their counts emptied, and the result
// editor's per-match and any-match conditions redrawn.
void ClearResultTables(AppContext& ctx);

// After an accepted system file: the windows laid out for the loaded number
// of matches, the loaded match names shown, every editor scrolled to its
// first slot and redrawn, the marks, quick conditions and payout interval
// shown, the eight switches ticked as saved, the rows recomputed when the
// saved system had rows, the saved reduction made the current row set
// again, and "Något blev fel. Stäng programmet!" when the recomputed count
// differs from the saved one. Returns whether the counts agree.
bool RefreshAllAfterLoad(AppContext& ctx);

// The reduction window from the model: the reduced distribution, the
// target edit showing ReducedRowCount, the point cells ReductionPoints.
void ShowReductionSettings(AppContext& ctx);

// The loaded public distribution: the printout's "Folkets tips" enabled,
// "Hämtad " and the fetch time into the hidden LHemtad, the goal cells
// painted by their letters, then the percentages into the 88 goal cells of
// the main window and after them of the reduction window, all eight teams.
void ShowPublicDistribution(AppContext& ctx);

}  // namespace vindra
