#include "mainwindow/HuvfReset.h"

#include "mainwindow/Huvf.h"
#include "mainwindow/RowDisplays.h"
#include "model/RowEngine.h"
#include "operator/DrawSelection.h"
#include "printing/Sekuponger.h"

namespace vindra {

void ResetSystem(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    EngineHost& host = *ctx.Host;
    TVindra& w = *ctx.Vindra;

    if (ctx.Kupongruta) ctx.Kupongruta->ClearCouponView();
    m.CurrentCoupon = 1;
    ResetRows(m, host);
    ClearPublicDistribution(ctx);
    // Every table of the system back to the model's defaults; the match
    // count, the draw number and the distribution's fetched flag stay.
    ResetSystemTables(m);

    w.ESystemnamn->SetText(QString());
    for (int i = 1; i <= 4; ++i) w.LMatch[i]->SetCaption("Match " + QString::number(i));
    w.Knappreducera->setEnabled(false);

    // The marks: letters off, and the goal cells back to the window's colour.
    ClearAllRanks(m, host);
    w.ShowRankColours();

    w.ShowQuickConditions();
    w.ShowGoalLimitsAndStake();

    // The payout interval unlimited again. The edits first: their change
    // handlers tick CBPoeng, which the switches below untick and disable.
    ShowPayoutInterval(ctx, m.PayoutMin, m.PayoutMax);
    ShowNoProductZeros(ctx);
    // No reduction, no points and no reduced distribution on screen.
    ClearReductionSettings(ctx);
    ShowRowCounts(m, host);

    // The switches last: unticking one runs its handler, which resets the rows.
    for (CheckBox* cb : {w.CBADvlk, w.CBSperr, w.CBPoeng, w.CBNr, w.CBMvlk, w.CBMarkering,
                         w.CBlagvlk, w.CBMalsk}) {
        cb->SetChecked(false);
        cb->setEnabled(false);
    }
    for (Label* badge : {w.LNMatchvillkor, w.LNLagvillkor, w.LNMalvillkor, w.LNABCDVillkor}) {
        badge->hide();
        badge->SetCaption("0");
    }
}

}  // namespace vindra
