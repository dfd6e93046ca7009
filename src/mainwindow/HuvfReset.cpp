#include "mainwindow/HuvfReset.h"

#include "mainwindow/Huvf.h"
#include "model/RowEngine.h"
#include "printing/Sekuponger.h"

namespace vindra {

void ResetSystem(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    EngineHost& host = *ctx.Host;
    TVindra& w = *ctx.Vindra;

    if (ctx.Kupongruta) ctx.Kupongruta->ClearCouponView();
    m.CurrentCoupon = 1;
    ResetRows(m, host);
    m.FullSystemSize = 0;
    w.ESystemnamn->SetText(QString());
    m.RowCount = 0;
    m.ReducedRowCount = 0;
    m.RowsReduced = 0;
    m.CouponsBuilt = 0;
    m.SelectedDraw = 0;
    for (int i = 1; i <= 4; ++i) w.LMatch[i]->SetCaption("Match " + QString::number(i));
    w.Knappreducera->setEnabled(false);

    // The marks: letters off, and the goal cells back to the window's colour.
    ClearAllRanks(m, host);
    w.ShowRankColours();

    // The quick conditions all allowed again, the limits and the game
    // number and stake at their defaults.
    for (int i = 1; i <= 4; ++i) {
        for (int s = 1; s <= 3; ++s) m.MatchSignAllowed[i][s] = 1;
        for (int n = 0; n <= 20; ++n) m.MatchGoalsAllowed[i][n] = 1;
        for (int n = 0; n <= 10; ++n) m.MatchDiffAllowed[i][n] = 1;
        for (int n = 0; n <= 8; ++n) m.LetterCountAllowed[i][n] = 1;
    }
    for (int s = 1; s <= 3; ++s)
        for (int n = 0; n <= 4; ++n) m.SignCountAllowed[s][n] = 1;
    w.ShowQuickConditions();
    m.TotalGoalsMin = 0, m.TotalGoalsMax = 80;
    m.HomeGoalsMin = 0, m.HomeGoalsMax = 40;
    m.AwayGoalsMin = 0, m.AwayGoalsMax = 40;
    w.EMinmal->SetText("0");
    w.EMaxmal->SetText("80");
    w.EMinmalH->SetText("0");
    w.EMaxmalH->SetText("40");
    w.EMinmalB->SetText("0");
    w.EMaxmalB->SetText("40");
    m.GameNumber = 1;
    m.Stake = 1;
    w.EVindranr->SetText("1");
    w.EInsats->SetText("1");

    m.RowsComputed = 0;
    m.RowsReduced = 0;
    m.ReducedRowCount = 0;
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
