#include "coordination/DrawSelection.h"

#include <QString>

#include "coordination/DrawWindows.h"
#include "coordination/EngineResults.h"
#include "coordination/RowDisplays.h"
#include "coordination/SystemReset.h"
#include "mainwindow/Huvf.h"
#include "model/FilterRules.h"
#include "model/RowEngine.h"
#include "model/SystemModel.h"
#include "operator/Aktuelltprogram.h"
#include "operator/core/DrawList.h"
#include "platform/Services.h"
#include "platform/Text.h"

namespace vindra {

namespace {

// The name of match m of a draw, or "Match <m>" when it has none.
QString MatchTitle(const DrawEntry& d, int m) {
    return d.MatchName[m].empty() ? "Match " + QString::number(m) : Utf8(d.MatchName[m]);
}

// Team t and goal g of distribution text k.
int TeamOf(int k) { return 2 * (k / 22 + 1) - 1 + k % 2; }
int GoalOf(int k) { return (k % 22) / 2; }

}  // namespace

void ChooseDraw(AppContext& ctx, int n) {
    SystemModel& m = ctx.Model;
    if (n < 1 || n > MaxDraws || m.DrawListCount < n) return;
    // Every number the choice writes is read first, so a draw that cannot
    // be read is refused before anything changes.
    const DrawChoiceReading reading = ReadDrawChoice(m.DrawList[n]);
    if (!reading.Choice) {
        ctx.Dlg.Message(Utf8(reading.Error));
        return;
    }
    const Integer previous = m.SelectedDraw;
    m.SelectedDraw = n;
    if (previous != n) ClearPublicDistribution(ctx);
    SelectDraw(ctx);
}

void SelectDraw(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    const int n = m.SelectedDraw;
    if (n < 1 || n > MaxDraws || !ctx.Vindra || !ctx.Host) return;
    const DrawEntry& d = m.DrawList[n];
    const DrawChoiceReading reading = ReadDrawChoice(d);
    if (!reading.Choice || d.MatchCount < 2 || d.MatchCount > 4) {
        if (!reading.Error.empty()) ctx.Dlg.Message(Utf8(reading.Error));
        return;
    }
    const DrawChoice& choice = *reading.Choice;
    TVindra& w = *ctx.Vindra;

    m.DistributionFetched = 1;
    if (ctx.Spelprogram) ctx.Spelprogram->HighlightRow(n);
    for (int k = 1; k <= 4; ++k) {
        w.ShowMatchName(k, MatchTitle(d, k));
        ShowMatchNameInOtherWindows(ctx, k, MatchTitle(d, k));
    }
    m.GameNumber = choice.GameNumber;
    w.ShowGameNumber();
    m.DrawNumber = choice.DrawNumber;

    if (d.MatchCount != m.MatchCount) {
        // Another number of matches: the whole system goes, without a question.
        ResetSystem(ctx);
        m.SelectedDraw = n;  // the reset forgot the draw
        ShowMatchCountSwitch(ctx, SetMatchCount(m, d.MatchCount));
        // The switch wrote "Match 1".."Match 4"; the draw's names come back
        // as stored, an empty one empty, since the saved system keeps them.
        for (int k = 1; k <= 4; ++k) w.ShowMatchName(k, Utf8(d.MatchName[k]));
        m.GameNumber = choice.GameNumber;  // the reset set it to 1
        w.ShowGameNumber();
    }
    m.MatchCount = static_cast<Byte>(d.MatchCount);

    // Every choice, changed count or not: the maxima of the count, its ring,
    // the rows discarded and the count cells for this many matches.
    w.ShowMatchCountRing(0);
    const int c = d.MatchCount;
    w.ShowGoalMaxima(TotalGoalsBound(c), SideGoalsBound(c), SideGoalsBound(c));
    m.TotalGoalsMax = static_cast<Byte>(TotalGoalsBound(c));
    m.HomeGoalsMax = static_cast<Byte>(SideGoalsBound(c));
    m.AwayGoalsMax = static_cast<Byte>(SideGoalsBound(c));
    w.ShowMatchCountRing(c);
    ShowRowsDiscarded(ctx, ResetRows(m));
    ShowRowCountTexts(ctx, ComputeFullSystemSize(m));
    w.EnableCountCells(c);
    ShowGroupWindowMatchCount(ctx, c);

    ShowDrawPublicDistribution(ctx);
}

void ShowDrawPublicDistribution(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    const int n = m.SelectedDraw;
    if (n < 1 || n > MaxDraws) return;
    const DrawEntry& d = m.DrawList[n];
    const DrawChoiceReading reading = ReadDrawChoice(d);
    if (!reading.Choice) {
        ctx.Dlg.Message(Utf8(reading.Error));
        return;
    }
    for (int k = 0; k < DrawDistributionTextCount; ++k)
        if (ctx.Vindra) ctx.Vindra->ShowPublicShare(TeamOf(k), GoalOf(k), Utf8(d.DistributionTexts[k]));
    for (int k = 0; k < DrawDistributionTextCount; ++k)
        ShowReductionWindowPublicShare(ctx, TeamOf(k), GoalOf(k), Utf8(d.DistributionTexts[k]));
    // All eight teams, whatever the number of matches; an empty text is 0.
    m.PublicDistribution = reading.Choice->Distribution;
}

void ClearPublicDistribution(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    ClearPlayedCombinations(ctx);
    m.PublicDistribution.Fill(0);
    if (ctx.Vindra) ctx.Vindra->ClearPublicDistributionCells();
    DisablePrintoutPublicDistribution(ctx);
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) ShowReductionWindowPublicShare(ctx, t, g, "0");
}

}  // namespace vindra
