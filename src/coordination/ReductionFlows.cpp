#include "coordination/ReductionFlows.h"

#include "coordination/EngineResults.h"
#include "coordination/RowDisplays.h"
#include "mainwindow/Huvf.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "printing/Fyllkupong.h"
#include "reduction/Reduc.h"

namespace vindra {

namespace {

// The built coupons are gone: Knappkopior and the coupon-filling window's
// Skrivknapp are disabled.
void DisableCouponButtons(AppContext& ctx) {
    ctx.Vindra->DisableCopiesButton();
    if (ctx.Fyllikup) ctx.Fyllikup->DisableCouponPrinting();
}

// The end of "Reducera", in this order: the messages of a refused target,
// the goal-limit edits the varying run's filter rewrote, the counts the
// varying run ended with; then, for a run that kept rows, "Ta bort all
// reducering" enabled, the reduced distribution (cleared, then written, the
// window repainted), the main window's counts, its coupon count, the
// computed row count (LAntalRader), and last the built coupons gone.
void ShowReductionRun(AppContext& ctx, const ReductionRun& run) {
    for (const std::string& text : run.Messages) ctx.Dlg.Message(Utf8(text));
    if (run.LimitTextsTaken && ctx.Model.LimitTexts) ShowGoalLimitTexts(ctx, *ctx.Model.LimitTexts);
    if (run.Counts) ShowRowCountTexts(ctx, *run.Counts);
    if (!run.Kept) return;
    const ReductionKept& kept = *run.Kept;
    ctx.Reducera->EnableRemoveReduction(true);
    ShowReducedDistribution(ctx, kept.Percent);
    ShowRowCountTexts(ctx, kept.Counts);
    ctx.Vindra->ShowCouponCount(kept.CouponCount);
    ctx.Reducera->ShowUnreducedRowCount(kept.RowCount);
    DisableCouponButtons(ctx);
}

// The end of "Ta bort all reducering", in this order: the main window's
// counts, the computed row count (LAntalRader), the coupon count, LKRader
// "0", the reduced distribution cleared, "Ta bort all reducering" disabled,
// and last the built coupons gone.
void ShowReductionRemoved(AppContext& ctx, const ReductionRemoved& removed) {
    ShowRowCountTexts(ctx, removed.Counts);
    ctx.Reducera->ShowUnreducedRowCount(removed.RowCount);
    ctx.Vindra->ShowCouponCount(removed.CouponCount);
    ctx.Reducera->ShowReducedRowCount(0);
    ClearReducedDistribution(ctx);
    ctx.Reducera->EnableRemoveReduction(false);
    DisableCouponButtons(ctx);
}

}  // namespace

void ShowReducedDistribution(AppContext& ctx, const TeamGoalGrid<Integer>& percent) {
    ClearReducedDistribution(ctx);
    if (ctx.Reducera) ctx.Reducera->WriteReducedDistribution(percent);
}

// Both buttons are the reduction window's; the main window shows their counts.
void ReduceRows(AppContext& ctx) {
    if (!ctx.Vindra || !ctx.Reducera || !ctx.Host || !ctx.Run) return;
    ShowReductionRun(ctx, RunReduction(ctx.Model, *ctx.Host, *ctx.Run, ctx.Reducera->ChosenMethod()));
}

void DropReduction(AppContext& ctx) {
    if (!ctx.Vindra || !ctx.Reducera) return;
    ShowReductionRemoved(ctx, RemoveAllReduction(ctx.Model));
}

}  // namespace vindra
