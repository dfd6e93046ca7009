#include "coordination/EngineResults.h"

#include "coordination/RowDisplays.h"
#include "mainwindow/Huvf.h"
#include "platform/Services.h"
#include "platform/Text.h"

namespace vindra {

void ShowRowCountTexts(AppContext& ctx, const RowCountTexts& texts) {
    TVindra& w = *ctx.Vindra;
    w.LOreduc->SetCaption(Utf8(texts.Oreduc));
    w.LSystem->SetCaption(Utf8(texts.System));
    w.LRam->SetCaption(Utf8(texts.Ram));
}

void ShowRowsDiscarded(AppContext& ctx, const RowsDiscarded& discarded) {
    ClearKeptRowsGrid(ctx);
    ClearRemovedRowsGrid(ctx);
    HideCheckResults(ctx);
    ctx.Vindra->LAntalkuponger->SetCaption("0");
    ResetRowDisplaysInWindows(ctx);
    ShowRowCountTexts(ctx, discarded.Counts);
}

void ShowGoalLimitTexts(AppContext& ctx, const GoalLimitTexts& texts) {
    TVindra& w = *ctx.Vindra;
    Edit* edits[6] = {w.EMinmal, w.EMaxmal, w.EMinmalH, w.EMaxmalH, w.EMinmalB, w.EMaxmalB};
    // Each edit's change handler keeps the model's texts in step.
    for (int i = 0; i < 6; ++i) edits[i]->SetText(Utf8(texts[static_cast<std::size_t>(i)]));
}

void ShowComputeResult(AppContext& ctx, const ComputeResult& result) {
    TVindra& w = *ctx.Vindra;
    if (result.LimitTextsTaken && ctx.Model.LimitTexts) ShowGoalLimitTexts(ctx, *ctx.Model.LimitTexts);
    if (!result.Message.empty()) ctx.Dlg.Message(Utf8(result.Message));
    ShowComputedRowCountInWindows(ctx, result.RowCount);
    if (result.RowCount > 0) {
        // With rows the row buttons are usable; without rows they keep their state.
        for (Button* b : {w.Knappreducera, w.Knappraderna, w.Knappdelsystem, w.Knappkopior}) b->setEnabled(true);
    }
}

void ShowMatchCountSwitch(AppContext& ctx, const MatchCountSwitch& shown) {
    if (shown.Refused) return;
    TVindra& w = *ctx.Vindra;
    if (shown.MaxLimitsWritten) {
        w.EMaxmal->SetText(QString::number(shown.MaxLimits[0]));
        w.EMaxmalH->SetText(QString::number(shown.MaxLimits[1]));
        w.EMaxmalB->SetText(QString::number(shown.MaxLimits[2]));
    }
    ShowRowsDiscarded(ctx, shown.Discarded);
    ShowRowCountTexts(ctx, shown.FullSize);
    w.ShowMatchCount(shown.MatchCount);
    ShowGroupWindowMatchCount(ctx, shown.MatchCount);
}

void ShowRankChange(AppContext& ctx, const RankChange& change) {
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
