/*
 * Helpers that each touch one window, for callers that must run whether or not that window has
 * been created. Most do nothing when the window is absent. The two row-grid clears instead zero
 * the model's list count, so the list still reads empty without the Poengf window.
 */
#include "coordination/RowDisplays.h"

#include "conditions/Gvillkor.h"
#include "conditions/Lagvillkor.h"
#include "conditions/Malvillkor.h"
#include "conditions/Matchvlk.h"
#include "model/SystemModel.h"
#include "operator/Delsyst.h"
#include "operator/Retta.h"
#include "printing/Fyllkupong.h"
#include "printing/Skriv.h"
#include "reduction/Poeng.h"
#include "reduction/Reduc.h"

namespace vindra {

void ClearKeptRowsGrid(AppContext& ctx) {
    // Without the Poengf window, the model's count is zeroed directly so the kept list is empty
    // either way.
    if (ctx.Poengf)
        ctx.Poengf->ClearKeptRowsGrid();
    else
        ctx.Model.KeptListCount = 0;
}

void ClearRemovedRowsGrid(AppContext& ctx) {
    if (ctx.Poengf)
        ctx.Poengf->ClearRemovedRowsGrid();
    else
        ctx.Model.RemovedListCount = 0;
}

void ClearReducedDistribution(AppContext& ctx) {
    if (ctx.Reducera) ctx.Reducera->ClearReducedDistribution();
}

void ClearPlayedCombinations(AppContext& ctx) {
    if (ctx.Poengf) ctx.Poengf->ClearPlayedCombinations();
}

void FillSystemRowsGrid(AppContext& ctx) {
    if (ctx.Poengf) ctx.Poengf->FillSystemRowsGrid();
}

void HideCheckResults(AppContext& ctx) {
    if (ctx.Rett) ctx.Rett->HideCheckResults();
}

void ClearCheckRows(AppContext& ctx) {
    if (ctx.Rett) ctx.Rett->ClearCheckRows();
}

void ShowComputedRowCountInWindows(AppContext& ctx, int rowCount) {
    // Team, goal and match editors, in the order the computation writes them.
    if (ctx.LagvillkorF) ctx.LagvillkorF->ShowRowCount(rowCount);
    // The computation's order is team, goal, match, then the reduction window last.
    if (ctx.MalvillkorF) ctx.MalvillkorF->ShowRowCount(rowCount);
    if (ctx.MatchvillkorF) ctx.MatchvillkorF->ShowRowCount(rowCount);
    if (ctx.Reducera) ctx.Reducera->ShowComputedRowCount(rowCount);
}

void ResetCouponFillingWindow(AppContext& ctx) {
    if (ctx.Fyllikup) ctx.Fyllikup->ResetCouponState();
}

void ResetRowDisplaysInWindows(AppContext& ctx) {
    // Zero is written in a different order from ShowComputedRowCountInWindows: team, match, then
    // goal.
    if (ctx.LagvillkorF) ctx.LagvillkorF->ShowRowCount(0);
    if (ctx.MatchvillkorF) ctx.MatchvillkorF->ShowRowCount(0);
    if (ctx.MalvillkorF) ctx.MalvillkorF->ShowRowCount(0);
    if (ctx.Reducera) ctx.Reducera->ShowNoRows();
    // The coupon-filling, printout and part-system windows are reset too, since their state is
    // derived from the discarded rows.
    ResetCouponFillingWindow(ctx);
    if (ctx.Skriva) ctx.Skriva->ResetPrintRange();
    if (ctx.Delsystem) ctx.Delsystem->ClearSavedFiles();
}

void ResetReductionWindow(AppContext& ctx) {
    if (ctx.Reducera) ctx.Reducera->ResetReduction();
}

void ClearReductionSettings(AppContext& ctx) {
    if (ctx.Reducera) ctx.Reducera->ClearReductionSettings();
}

void ShowPayoutInterval(AppContext& ctx, int lowest, int highest) {
    if (ctx.Poengf) ctx.Poengf->ShowPayoutInterval(lowest, highest);
}

void ShowNoProductZeros(AppContext& ctx) {
    // The two product-zero displays are shown together, or neither is when the window is absent.
    if (!ctx.Poengf) return;
    ctx.Poengf->ShowProductHighZeros();
    ctx.Poengf->ShowProductLowZeros();
}

void ShowGroupWindowMatchCount(AppContext& ctx, int matchCount) {
    if (ctx.Gruppvillkor) ctx.Gruppvillkor->ShowGroupWindowMatchCount(matchCount);
}

}  // namespace vindra
