#pragma once
// What the row engine and the main window have the other windows show: the
// lists, labels and buttons that follow the row state. Each routine calls the
// windows' own methods; a window not created (as in tests that make
// only some of them) is left out.

#include "context/AppContext.h"

namespace vindra {

// Odds window: the kept and removed row lists are empty (the window shows
// no lists), so only their counters go back to 0.
void ClearKeptRowsGrid(AppContext& ctx);
void ClearRemovedRowsGrid(AppContext& ctx);
// Reduction window: the 88 reduced-distribution labels X<t><g> back to a plain "0".
void ClearReducedDistribution(AppContext& ctx);
// Odds window: its played-combinations table emptied (it has none yet).
void ClearPlayedCombinations(AppContext& ctx);
// Odds window: the current row set into its kept-rows list (it lists no rows yet).
void FillSystemRowsGrid(AppContext& ctx);
// Result-check window: hides every output of a check.
void HideCheckResults(AppContext& ctx);
// Result-check window: blanks its ten rows of result labels.
void ClearCheckRows(AppContext& ctx);

// The end of a computation: "<n> rader" into the team-, goal- and
// match-condition editors' LRadredov, and the count into the reduction
// window's LAntalRader and Edit1.
void ShowComputedRowCountInWindows(AppContext& ctx, int rowCount);
// What ResetRows clears in other windows: the editors' LRadredov "0 rader",
// the reduction window's LAntalRader "0", the coupon-filling and printout
// windows' buttons and row/coupon ranges, the part-system window's saved
// files list.
void ResetRowDisplaysInWindows(AppContext& ctx);
// The coupon-filling window as it is while no coupons are built: ready to
// build, nothing to show or print, the print range back to 1.
void ResetCouponFillingWindow(AppContext& ctx);
// The reduction window back to unreduced: LKRader "0", the reduced
// distribution cleared, "Ta bort all reducering" disabled.
void ResetReductionWindow(AppContext& ctx);
// Reduction window after a whole reset: "0" in every point and reduced
// cell, LKRader and LAntalRader.
void ClearReductionSettings(AppContext& ctx);
// Odds window: both bounds set to an interval; each change runs the edit's
// handler, which ticks CBPoeng and resets the rows.
void ShowPayoutInterval(AppContext& ctx, int lowest, int highest);
// Odds window: the row-product panels, which the window does not have.
void ShowNoProductZeros(AppContext& ctx);
// The group-condition window's match-3 and match-4 controls shown or hidden
// and its count labels for 3 and 4 enabled for this number of matches.
void ShowGroupWindowMatchCount(AppContext& ctx, int matchCount);

}  // namespace vindra
