/*
 * Resets and fills the row displays of other windows when rows are computed or discarded. These
 * are the kept and removed row lists, the reduced distribution, the check results, the editors'
 * and reduction window's row counts, the coupon and printout ranges, and the part-system labels.
 * Each function first looks its window up in the context and leaves alone a window that does not
 * exist. The model's list counts are zeroed either way.
 */
#include "app/WindowServices.h"

#include <algorithm>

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

namespace {
constexpr int ListColumns = 5;
const QString NoListedRows = "Antal rader: 0";

// Blanks rows 1..count of a row list; rows the grid never held are blank already.
void BlankListRows(StringGrid& grid, int count) {
    // Row 0 is left alone, and the count is capped by the grid's last row: a count of 50 on a
    // 21-row grid blanks rows 1..20, and a count of 0 blanks none.
    const int last = std::min(count, grid.rowCount() - 1);
    for (int row = 1; row <= last; ++row)
        for (int col = 0; col < ListColumns; ++col) grid.SetCell(col, row, QString());
}

template <typename Editor>
void SetEditorRowCount(Editor* editor, const QString& text) {
    if (editor) editor->LRadredov->SetCaption(text);
}
}  // namespace

void ClearKeptRowsGrid(AppContext& ctx) {
    if (TPoengf* w = ctx.Poengf) {
        // The blanking uses the count before it is zeroed below, so it only touches rows that the
        // last listing filled.
        BlankListRows(*w->SG2, ctx.Model.KeptListCount);
        BlankListRows(*w->SG4, ctx.Model.KeptListCount);
        w->Nrader->SetCaption(NoListedRows);
    }
    ctx.Model.KeptListCount = 0;
}

void ClearRemovedRowsGrid(AppContext& ctx) {
    if (TPoengf* w = ctx.Poengf) {
        BlankListRows(*w->SG3, ctx.Model.RemovedListCount);
        w->NRadersg3->SetCaption(NoListedRows);
    }
    ctx.Model.RemovedListCount = 0;
}

void ClearReducedDistribution(AppContext& ctx) {
    if (!ctx.Reducera) return;
    // All eight by eleven distribution labels go back to "0" in plain type, whatever the last
    // reduction showed.
    for (int t = 1; t <= 8; ++t) {
        for (int g = 0; g <= 10; ++g) {
            Label* x = ctx.Reducera->X[t][g];
            x->SetCaption("0");
            x->SetBold(false);
        }
    }
}

void HideCheckResults(AppContext& ctx) {
    if (!ctx.Rett) return;
    TRett& w = *ctx.Rett;
    for (QWidget* c : std::initializer_list<QWidget*>{w.Lsvarsalternativ, w.Aktuelltodds,
                                                      w.LSpelstopp, w.LVinst, w.Knrknapp,
                                                      w.LVinstkupnr, w.LOdds, w.Oddsv})
        c->hide();
    // Beyond the eight single controls, the ten odds labels and all ten by eight result cells are
    // hidden too.
    for (int k = 1; k <= 10; ++k) {
        w.Odds[k]->hide();
        for (int t = 1; t <= 8; ++t) w.LR[k][t]->hide();
    }
}

void ClearCheckRows(AppContext& ctx) {
    if (!ctx.Rett) return;
    for (int k = 1; k <= 10; ++k)
        for (int t = 1; t <= 8; ++t) ctx.Rett->LR[k][t]->SetCaption(QString());
}

void ShowComputedRowCountInWindows(AppContext& ctx, int rowCount) {
    const QString count = QString::number(rowCount);
    // Team, goal and match editors, in the order the computation writes them.
    SetEditorRowCount(ctx.LagvillkorF, count + " rader");
    SetEditorRowCount(ctx.MalvillkorF, count + " rader");
    SetEditorRowCount(ctx.MatchvillkorF, count + " rader");
    if (TReducera* r = ctx.Reducera) {
        r->LAntalRader->SetCaption(count);
        // The edit's change handler takes the count as the reduction target.
        r->Edit1->SetText(count);
    }
}

// Back to the start of coupon filling: only the compute button takes clicks, and the range is
// coupon 1 to coupon 1.
void ResetCouponFillingWindow(AppContext& ctx) {
    if (TFyllikup* coupons = ctx.Fyllikup) {
        coupons->Kompknapp->setEnabled(true);
        coupons->Sekupknapp->setEnabled(false);
        coupons->Skrivknapp->setEnabled(false);
        coupons->Skrivfromkup->SetValue(1);
        coupons->Skrivtomkup->SetValue(1);
    }
}

void ResetRowDisplaysInWindows(AppContext& ctx) {
    SetEditorRowCount(ctx.LagvillkorF, "0 rader");
    SetEditorRowCount(ctx.MatchvillkorF, "0 rader");
    SetEditorRowCount(ctx.MalvillkorF, "0 rader");
    if (ctx.Reducera) ctx.Reducera->LAntalRader->SetCaption("0");
    ResetCouponFillingWindow(ctx);
    if (TSkriva* printout = ctx.Skriva) {
        printout->SEfran->SetValue(1);
        printout->SEtill->SetValue(1);
    }
    // The four labels of each of the ten parts are hidden, not emptied, so their old captions stay
    // behind them.
    if (TDelsystem* parts = ctx.Delsystem) {
        for (int n = 1; n <= 10; ++n)
            for (Label* l : {parts->LFR[n], parts->L[n], parts->LT[n], parts->LN[n]}) l->hide();
    }
}

// Sets the kept-row count to 0, clears all 88 distribution cells and disables Button1.
void ResetReductionWindow(AppContext& ctx) {
    if (!ctx.Reducera) return;
    ctx.Reducera->LKRader->SetCaption("0");
    ClearReducedDistribution(ctx);
    ctx.Reducera->Button1->setEnabled(false);
}

void ShowGroupWindowMatchCount(AppContext& ctx, int matchCount) {
    if (!ctx.Gruppvillkor) return;
    TGruppvillkor& w = *ctx.Gruppvillkor;
    // Matches 1 and 2 are always in play, so only 3 and 4 change. With 3 matches, match 3's cells
    // show and count cell 3 is enabled, while match 4's cells hide and count cell 4 is disabled.
    for (int m = 3; m <= 4; ++m) {
        const bool inPlay = matchCount >= m;
        for (int s = 1; s <= 3; ++s) w.LMarkm[m][s]->setVisible(inPlay);
        for (int n = 0; n <= 20; ++n) w.LMM[m][n]->setVisible(inPlay);
        for (int n = 0; n <= 10; ++n) w.LMS[m][n]->setVisible(inPlay);
        w.LAntalm[m]->setEnabled(inPlay);
        w.LAntalmal[m]->setEnabled(inPlay);
        w.LAntalmalsk[m]->setEnabled(inPlay);
    }
}

}  // namespace vindra
