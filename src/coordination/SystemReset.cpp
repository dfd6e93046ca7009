#include "coordination/SystemReset.h"

#include "conditions/Gvillkor.h"
#include "conditions/Lagvillkor.h"
#include "conditions/Malvillkor.h"
#include "conditions/Matchres.h"
#include "conditions/Matchvlk.h"
#include "conditions/Numerologi.h"
#include "conditions/VillkorAD.h"
#include "coordination/DrawSelection.h"
#include "coordination/DrawWindows.h"
#include "coordination/EngineResults.h"
#include "coordination/ReductionFlows.h"
#include "coordination/RowDisplays.h"
#include "mainwindow/Huvf.h"
#include "model/RowEngine.h"
#include "operator/Retta.h"
#include "platform/Text.h"
#include "printing/Fyllkupong.h"
#include "printing/Sekuponger.h"
#include "printing/Skriv.h"
#include "reduction/Reduc.h"

namespace vindra {

void ClearResultTables(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    m.PerMatchResultMarks.Fill(0);
    m.PerMatchResultCounts.Fill(0);
    if (ctx.Matchresultat) ctx.Matchresultat->ShowPerMatchResultCondition();
    m.AnyMatchResultMarks.Fill(0);
    m.LegacyResultFlags.Fill(0);
    m.AnyMatchResultCounts.Fill(0);
    m.AnyMatchMarkCount.Fill(0);
    if (ctx.Matchresultat) ctx.Matchresultat->ShowAnyMatchResultConditions();
}

void ResetSystem(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    EngineHost& host = *ctx.Host;
    TVindra& w = *ctx.Vindra;

    // 1. The coupon view.
    if (ctx.Kupongruta) ctx.Kupongruta->ClearCouponView();
    m.CurrentCoupon = Defaults::CurrentCoupon;
    // 2. The rows.
    ShowRowsDiscarded(ctx, ResetRows(m));
    m.FullSystemSize = 0;
    // 3. The public distribution's values and display; its fetched flag stays.
    ClearPublicDistribution(ctx);
    // 4.
    w.ClearSystemName();
    // 5.
    ClearResultTables(ctx);
    // 6. The payout interval unlimited. The edits first: their change
    // handlers tick CBPoeng, which is then unticked and disabled.
    ResetPayoutInterval(m);
    ShowPayoutInterval(ctx, m.PayoutMin, m.PayoutMax);
    w.TickPayoutSwitch(false);
    w.EnablePayoutSwitch(false);
    // The odds window's panels outside its visible area, and their values.
    ResetOddsLegacyValues(m);
    ShowNoProductZeros(ctx);
    // 7. Team conditions; the team editor keeps its scroll position.
    ResetTeamConditions(m);
    if (ctx.LagvillkorF) ctx.LagvillkorF->ShowTeamConditions();
    // 8. Goal conditions, shown from the first slot.
    ResetGoalConditions(m);
    if (ctx.MalvillkorF) ctx.MalvillkorF->ShowFromFirstSlot();
    // 9. Letter-group conditions, shown from the first slot.
    ResetLetterConditions(m);
    if (ctx.ADVillkor) ctx.ADVillkor->ShowFromFirstSlot();
    // 10.
    m.RowCount = 0;
    m.ReducedRowCount = 0;
    m.RowsReduced = 0;
    m.CouponsBuilt = 0;
    // 11. GoalFrequency is left to the next computation.
    ClearReductionGrids(m);
    // 12. The reduction window's points and reduced distribution.
    ClearReductionSettings(ctx);
    // 13. The own-rows range of the part-system window.
    m.PartFileCount = 0;
    m.PartFrom = Defaults::PartRangeAfterReset;
    m.PartTo = Defaults::PartRangeAfterReset;
    // 14. The print ranges.
    if (ctx.Fyllikup) ctx.Fyllikup->ResetPrintRange();
    if (ctx.Skriva) ctx.Skriva->ResetPrintRange();
    // 15.
    if (ctx.Reducera) ctx.Reducera->ShowReducedRowCount(0);
    // 16.
    m.SelectedDraw = 0;
    // 17. All four match titles.
    for (int i = 1; i <= 4; ++i) w.ShowMatchName(i, "Match " + QString::number(i));
    // 18.
    w.EnableReduceButton(false);
    // 19. Match conditions; the match editor keeps its scroll position and
    // is closed.
    ResetMatchConditions(m);
    if (ctx.MatchvillkorF) {
        ctx.MatchvillkorF->ShowMatchConditions();
        ctx.MatchvillkorF->CloseWhenOpen();
    }
    // 20. Goal-digit patterns and spreads.
    ResetDigitConditions(m);
    // 21. Both row stores: one pass, then one block copy.
    ClearRowStores(m);
    // 22. The marks, and the goal cells back to the window's colour (the
    // distribution's clearing painted them by the letters of before).
    ClearAllRanks(m, host);
    w.ShowRankColours();
    // 23. The quick conditions and the group marks with their cells, the
    // goal limits, the game number and the stake.
    ResetQuickConditions(m);
    ResetGroupConditions(m);
    w.ShowQuickConditions();
    if (ctx.Gruppvillkor) ctx.Gruppvillkor->ShowGroupConditions();
    m.RowCount = 0;
    m.GameNumber = Defaults::GameNumber;
    m.Stake = Defaults::Stake;
    if (ctx.Reducera) ctx.Reducera->ShowUnreducedRowCount(m.RowCount);
    w.ShowGoalLimitsAndStake();
    w.SwitchOff(ConditionGroup::Group);
    // 24. The result lists and their scroll bars.
    if (ctx.Matchresultat) ctx.Matchresultat->ResetResultLists();
    // 25. The goal-digit window has no count grid to repaint;
    // DigitCountForbidden is not touched.
    // 26.
    m.RowsComputed = 0;
    m.RowsReduced = 0;
    m.ReducedRowCount = 0;
    m.SelectedDraw = 0;
    // 27.
    ShowRowCountTexts(ctx, RowCounts(m));
    if (ctx.Reducera) ctx.Reducera->ShowUnreducedRowCount(m.RowCount);
    // 28. The switches last: unticking one runs its handler, which discards
    // the rows again.
    w.SwitchAllOff();
    w.ClearConditionBadges();
}

void ShowReductionSettings(AppContext& ctx) {
    ShowReducedDistribution(ctx, ctx.Model.ReducedGoalPercent);
    if (!ctx.Reducera) return;
    ctx.Reducera->ShowReductionTarget(ctx.Model.ReducedRowCount);
    ctx.Reducera->ShowPoints(ctx.Model.ReductionPoints);
}

void ShowPublicDistribution(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    TVindra& w = *ctx.Vindra;
    EnablePrintoutPublicDistribution(ctx);
    w.ShowFetchedAt(Utf8(m.DistributionFetchedAt));  // LHemtad stays hidden
    w.ShowRankColours();
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) w.ShowPublicShare(t, g, QString::number(m.PublicDistribution[t][g]));
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g)
            ShowReductionWindowPublicShare(ctx, t, g, QString::number(m.PublicDistribution[t][g]));
}

bool RefreshAllAfterLoad(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    EngineHost& host = *ctx.Host;
    TVindra& w = *ctx.Vindra;

    // 1. The ticks and edits below run handlers that discard the rows and
    // with them the reduction; the loaded reduction is put back in step 12.
    const Byte keptRowsReduced = m.RowsReduced;
    const Integer keptReducedRowCount = m.ReducedRowCount;
    // 2. The layout for the loaded number of matches; it titles the matches
    // "Match 1" to "Match 4".
    ShowMatchCountSwitch(ctx, SetMatchCount(m, m.MatchCount));
    // 3. The loaded match names.
    for (int i = 1; i <= 4; ++i) {
        const QString name = Utf8(m.LoadedMatchNames[i]);
        w.ShowMatchName(i, name);
        ShowMatchNameInOtherWindows(ctx, i, name);
    }
    // 4. The slot editors from their first slots.
    if (ctx.MatchvillkorF) ctx.MatchvillkorF->ShowFromFirstSlot();
    if (ctx.LagvillkorF) ctx.LagvillkorF->ShowFromFirstSlot();
    if (ctx.ADVillkor) ctx.ADVillkor->ShowFromFirstSlot();
    // 5. The letters, and the goal cells in their letters' colours, so a
    // cell agrees with its mark whether or not a distribution was fetched.
    ShowAllRanks(m, host);
    w.ShowRankColours();
    // 6. The payout interval (each change runs the edit's handler).
    ShowPayoutInterval(ctx, m.PayoutMin, m.PayoutMax);
    // 7.
    if (m.DistributionFetched == 1) ShowPublicDistribution(ctx);
    // 8.
    if (ctx.MalvillkorF) ctx.MalvillkorF->ShowFromFirstSlot();
    // 9. Per-match condition 1, any-match conditions from the first, CBSperr.
    if (ctx.Matchresultat) ctx.Matchresultat->ShowFromFirstConditions();
    // 10.
    if (ctx.Nummer) {
        ctx.Nummer->ClearNumerologyMarks();
        ctx.Nummer->ShowNumerologyConditions();
    }
    if (ctx.Gruppvillkor) ctx.Gruppvillkor->ShowGroupConditions();
    w.ShowQuickConditions();
    // 11. The ticks as saved, over whatever the redraws above did to them.
    FilterSwitches ticks;
    ticks.Group = m.LoadedSwitchGroup == 1;
    ticks.Match = m.LoadedSwitchMatch == 1;
    ticks.Team = m.LoadedSwitchTeam == 1;
    ticks.Goal = m.LoadedSwitchGoal == 1;
    ticks.Letter = m.LoadedSwitchLetter == 1;
    ticks.Result = m.LoadedSwitchResult == 1;
    ticks.Payout = m.LoadedSwitchPayout == 1;
    ticks.Digit = m.LoadedSwitchDigit == 1;
    w.TickSwitches(ticks);
    // 12. The rows, when the saved system had any; the loaded reduced rows
    // are again the current row set.
    if (m.LoadedRowCount > 0) ShowComputeResult(ctx, ComputeRows(m));
    m.RowsReduced = keptRowsReduced;
    m.ReducedRowCount = keptReducedRowCount;
    // 13.
    ShowReductionSettings(ctx);
    ShowRowCountTexts(ctx, RowCounts(m));
    // 14.
    if (m.RowCount > 0) {
        w.EnableFewerCouponsButton();
        w.ShowCouponCount(m.RowsReduced == 1 ? m.ReducedRowCount : m.RowCount);
    }
    // 15. The loaded system stays either way.
    if (m.LoadedRowCount != m.RowCount) {
        ctx.Dlg.Message(QString::fromUtf8("Något blev fel. Stäng programmet!"));
        return false;
    }
    return true;
}

}  // namespace vindra
