/*
 * Turns the row engine's result records into window updates. Most routines write the main window
 * through ctx.Vindra without checking it, so they need the main window to exist. DiscardRows
 * checks for the main window itself. The other windows are reached through RowDisplays, which
 * skips absent ones.
 */
#include "coordination/EngineResults.h"

#include "coordination/RowDisplays.h"
#include "mainwindow/Huvf.h"
#include "platform/Services.h"
#include "platform/Text.h"

namespace vindra {

void ShowRowCountTexts(AppContext& ctx, const RowCountTexts& texts) { ctx.Vindra->ShowRowCountTexts(texts); }

// The grids, the check results, the coupon count and the other windows are reset first, and the
// counts last, so the discarded counts are the ones left showing.
void ShowRowsDiscarded(AppContext& ctx, const RowsDiscarded& discarded) {
    ClearKeptRowsGrid(ctx);
    ClearRemovedRowsGrid(ctx);
    HideCheckResults(ctx);
    ctx.Vindra->ShowCouponCount(0);
    ResetRowDisplaysInWindows(ctx);
    ShowRowCountTexts(ctx, discarded.Counts);
}

void ShowGoalLimitTexts(AppContext& ctx, const GoalLimitTexts& texts) {
    // Each edit's change handler keeps the model's texts in step.
    ctx.Vindra->ShowGoalLimitTexts(texts);
}

void ShowComputeResult(AppContext& ctx, const ComputeResult& result) {
    // The limit edits are rewritten only when the engine took the texts and the model still holds
    // them.
    if (result.LimitTextsTaken && ctx.Model.LimitTexts) ShowGoalLimitTexts(ctx, *ctx.Model.LimitTexts);
    if (!result.Message.empty()) ctx.Dlg.Message(Utf8(result.Message));
    ShowComputedRowCountInWindows(ctx, result.RowCount);
    // A count of 0 leaves the row buttons in whatever state they had.
    if (result.RowCount > 0) {
        // With rows the row buttons are usable; without rows they keep their state.
        ctx.Vindra->EnableRowButtons();
    }
}

void ShowMatchCountSwitch(AppContext& ctx, const MatchCountSwitch& shown) {
    // A refused switch shows nothing, not even counts.
    if (shown.Refused) return;
    TVindra& w = *ctx.Vindra;
    if (shown.MaxLimitsWritten) {
        w.ShowGoalMaxima(shown.MaxLimits[0], shown.MaxLimits[1], shown.MaxLimits[2]);
    }
    ShowRowsDiscarded(ctx, shown.Discarded);
    ShowRowCountTexts(ctx, shown.FullSize);
    w.ShowMatchCount(shown.MatchCount);
    ShowGroupWindowMatchCount(ctx, shown.MatchCount);
}

void ShowRankChange(AppContext& ctx, const RankChange& change) {
    // Steps are shown in order, so the last step's full size is the one left on screen. An empty
    // change shows nothing.
    for (const RankStep& step : change) {
        ShowRowsDiscarded(ctx, step.Discarded);
        ShowRowCountTexts(ctx, step.FullSize);
    }
}

void DiscardRows(AppContext& ctx) {
    if (!ctx.Host || !ctx.Vindra) return;
    ShowRowsDiscarded(ctx, ResetRows(ctx.Model));
}

}  // namespace vindra
