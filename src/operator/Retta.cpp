// The result-check window: its layout, the check of the current rows against
// the score and the coupon that holds the winning row. The fetch of the score
// from the operator is in ResultFetch.cpp.

#include "operator/Retta.h"

#include <algorithm>
#include <initializer_list>

#include "context/OperatorFetch.h"
#include "model/SystemModel.h"
#include "operator/core/ResultCheck.h"
#include "platform/Colors.h"
#include "platform/HttpClient.h"
#include "platform/Layout.h"

namespace vindra {

namespace {

constexpr int ColumnLeft = 84;    // match 1's column
constexpr int ColumnWidth = 132;  // one match
constexpr int HomeOffset = 22, AwayOffset = 84, GoalWidth = 26;

// The heading block (match names, spin edits, lock boxes) and its frame.
constexpr int HeadingTop = 42, HeadingBottom = 124;
constexpr int NameTop = 50, SpinTop = 72, LockTop = 100;
// The line of the winning row, and the list below it.
constexpr int WinnerTop = 134, MoreGoalsTop = 162;
constexpr int ListFrameTop = 180, ListTop = 186, ListStep = 21;
constexpr int ListFrameBottom = ListTop + 10 * ListStep - 2;
constexpr int LargerPixels = 13;  // the winning row and its coupon

constexpr const char* DashNames[] = {"Label3", "Label6", "Label7", "Label2"};

int MatchLeft(int m) { return ColumnLeft + ColumnWidth * (m - 1); }

int TeamLeft(int team) {
    const int m = (team + 1) / 2;
    return MatchLeft(m) + (team % 2 == 1 ? HomeOffset : AwayOffset);
}

}  // namespace

TRett::TRett(AppContext& ctx)
    : Form("Rett", "Rätta", 689, 432,
           FormStyle{.Color = colors::White, .Placement = FormPlacement::MainFormCenter, .MinimizeBox = false}),
      ctx_(ctx), check_(CreateResultCheckState()) {
    if (ctx_.Http) {
        IdHTTP2 = ctx_.Http->Create();
        IdHTTP2->SetHeader("Accept", "text/html, */*");
        IdHTTP2->SetHeader("Content-Type", "application/json; charset=utf-8");
        IdHTTP2->SetHeader("User-Agent", ClientUserAgent);
    }
    CreateControls();
    ConnectHandlers();
}

TRett::~TRett() = default;

void TRett::CreateControls() {
    // Nothing of a check or a fetch is shown until one has run.
    std::vector<ControlSpec> rows = {
        {&Button4, "Button4", 8, 8, 100, 25, "Hämta resultat"},
        {&Button1, "Button1", 114, 8, 75, 25, "Rätta"},
        {&Button2, "Button2", 195, 8, 75, 25, "Tillbaka"},
        ControlSpec(&Lsvarsalternativ, "Lsvarsalternativ", 282, 13, 80, 14).Bold().Hidden(),
        ControlSpec(&Aktuelltodds, "Aktuelltodds", 366, 13, 120, 14).Hidden(),
        ControlSpec(&LSpelstopp, "LSpelstopp", 490, 13, 190, 14).Hidden(),
    };
    for (int m = 1; m <= MaxMatches; ++m) {
        const int left = MatchLeft(m);
        rows.push_back(ControlSpec(&LMatch[m], QString("LMatch%1").arg(m), left + 2, NameTop, ColumnWidth - 4, 14,
                                   QString("Match %1").arg(m))
                           .Centre());
        rows.push_back(ControlSpec(&Dash[m], DashNames[m - 1], left + 62, SpinTop + 2, 8, 14, "_"));
        rows.push_back(ControlSpec(&CBLas[m], QString("CBLas%1").arg(m), left + 26, LockTop, 90, 17, "Lås resultat"));
    }
    for (int t = 1; t <= TeamCount; ++t)
        rows.push_back(
            ControlSpec(&SpinEdit[t], QString("SpinEdit%1").arg(t), TeamLeft(t) - 8, SpinTop, 42, 21).Range(0, 10, 0));
    rows.insert(
        rows.end(),
        {
            ControlSpec(&LVinst, "LVinst", ColumnLeft, WinnerTop, 100, 17, "Raden finns").Pixels(LargerPixels).Hidden(),
            ControlSpec(&Knrknapp, "Knrknapp", ColumnLeft + 110, WinnerTop - 4, 100, 25, "Visa kupongnr").Hidden(),
            ControlSpec(&LVinstkupnr, "LVinstkupnr", ColumnLeft + 220, WinnerTop, 80, 17).Pixels(LargerPixels).Hidden(),
            ControlSpec(&Lflermal, "Lflermal", ColumnLeft, MoreGoalsTop, 260, 14, "Rader med fler mål"),
        });
    for (int k = 1; k <= 10; ++k)
        for (int t = 1; t <= TeamCount; ++t)
            rows.push_back(ControlSpec(&LR[k][t], QString("LR%1%2").arg(k).arg(t), TeamLeft(t),
                                       ListTop + ListStep * (k - 1), GoalWidth, 14)
                               .Centre()
                               .Hidden());

    // The frame: one set of horizontal lines per match count, each as wide
    // as its live columns, and a vertical line at every column edge.
    for (int n = 2; n <= 4; ++n) {
        const int width = ColumnWidth * n + 1;
        const int tops[] = {HeadingTop, HeadingBottom, ListFrameTop, ListFrameBottom};
        for (int i = 1; i <= 4; ++i)
            rows.push_back(
                ControlSpec(&FrameLines[n][i], QString("Ram%1Linje%2").arg(n).arg(i), ColumnLeft, tops[i - 1], width, 1)
                    .Rule(colors::Maroon)
                    .Hidden(n != 4));
    }
    for (int j = 0; j <= 4; ++j) {
        const int x = ColumnLeft + ColumnWidth * j;
        rows.push_back(ControlSpec(&HeadingEdge[j], QString("RubrikKant%1").arg(j), x, HeadingTop, 1,
                                   HeadingBottom - HeadingTop + 1)
                           .Rule(colors::Maroon));
        rows.push_back(ControlSpec(&ListEdge[j], QString("ListKant%1").arg(j), x, ListFrameTop, 1,
                                   ListFrameBottom - ListFrameTop + 1)
                           .Rule(colors::Maroon));
    }
    BuildControls(this, rows);
}

void TRett::ConnectHandlers() {
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Knrknapp->OnClick = [this] { KnrknappClick(); };
    // Any change of the score hides what a check or a fetch showed; the lock
    // boxes hide nothing, the next check reads them.
    for (int t = 1; t <= TeamCount; ++t) SpinEdit[t]->OnChange = [this] { HideCheckResults(); };
    OnActivate = [this] { FormActivate(); };
}

// ---------------------------------------------------------------- Services

void TRett::HideCheckResults() {
    for (QWidget* c :
         std::initializer_list<QWidget*>{Lsvarsalternativ, Aktuelltodds, LSpelstopp, LVinst, Knrknapp, LVinstkupnr})
        c->hide();
    for (int k = 1; k <= 10; ++k)
        for (int t = 1; t <= TeamCount; ++t) LR[k][t]->hide();
}

void TRett::ClearCheckRows() {
    for (int k = 1; k <= 10; ++k)
        for (int t = 1; t <= TeamCount; ++t) LR[k][t]->SetCaption(QString());
}

void TRett::ClearBeforeSystemLoad() {
    Lsvarsalternativ->hide();
    Aktuelltodds->hide();
    LSpelstopp->hide();
    ClearCheckRows();
    for (int t = 1; t <= TeamCount; ++t) SpinEdit[t]->SetValue(0);
}

void TRett::ShowMatchName(int m, const QString& name) {
    if (m >= 1 && m <= 4) LMatch[m]->SetCaption(name);
}

// ---------------------------------------------------------------- Events

void TRett::FormActivate() { LayoutCheckColumns(); }

void TRett::Button2Click() { CloseForm(); }

void TRett::LayoutCheckColumns() {
    const int matches = ctx_.Model.MatchCount;
    for (int m = 3; m <= 4; ++m) {
        const bool live = m <= matches;
        for (QWidget* c :
             std::initializer_list<QWidget*>{LMatch[m], SpinEdit[2 * m - 1], SpinEdit[2 * m], Dash[m], CBLas[m]})
            c->setVisible(live);
    }
    // A cell of a live match shows only on a line that holds a listed row,
    // which is a line whose match-1 cells are shown.
    for (int k = 1; k <= 10; ++k) {
        const bool listed = !LR[k][1]->isHidden();
        for (int t = 3; t <= 8; ++t) LR[k][t]->setVisible(listed && t <= 2 * matches);
    }
    for (int n = 2; n <= 4; ++n)
        for (int i = 1; i <= 4; ++i) FrameLines[n][i]->setVisible(n == matches);
    for (int j = 0; j <= 4; ++j) {
        HeadingEdge[j]->setVisible(j <= matches);
        ListEdge[j]->setVisible(j <= matches);
    }
}

void TRett::Button1Click() {
    SystemModel& m = ctx_.Model;
    Table<Byte, 1, 8> score{};
    // A typed value outside 0..10 is limited when its edit is left; one
    // still standing is limited here, so no goal beyond F reaches the check.
    for (int t = 1; t <= TeamCount; ++t) score[t] = static_cast<Byte>(std::clamp(SpinEdit[t]->Value(), 0, GoalF));
    MatchLocks locks{};
    for (int k = 1; k <= 4; ++k) locks[k] = CBLas[k]->Checked();

    const CheckOutcome out = RunCheck(m, score, locks, *check_);
    if (out.NoRows) {
        ctx_.Dlg.Message(QString::fromUtf8("Det finns inga rader att rätta."));
        return;
    }
    if (out.WinningRowFound) {
        LVinst->show();
        if (out.ShowCouponButton) Knrknapp->show();
    } else {
        LVinst->hide();
        Knrknapp->hide();
        LVinstkupnr->hide();
    }
    Lflermal->SetCaption(QString::fromStdString(out.MoreGoalsCaption));
    for (int k = 1; k <= 10; ++k) {
        const bool listed = k <= static_cast<int>(out.ListedCells.size());
        for (int t = 1; t <= TeamCount; ++t) {
            if (listed) LR[k][t]->SetCaption(QString::fromStdString(out.ListedCells[k - 1][t]));
            LR[k][t]->setVisible(listed);
        }
    }
    LayoutCheckColumns();
}

void TRett::KnrknappClick() {
    ctx_.Actions->BuildCoupons();
    const SystemModel& m = ctx_.Model;
    if (m.CouponCount == 0) return;
    const int k = CouponHoldingScore(m, check_->CheckScore);
    if (k == 0) {
        // The rows changed since the check (a reduction, say): no coupon of
        // the current rows holds the winning row.
        LVinstkupnr->hide();
        ctx_.Dlg.Message(QString::fromUtf8(NoCouponHoldsScoreText));
        return;
    }
    LVinstkupnr->SetCaption(QString::number(k));
    LVinstkupnr->show();
}

}  // namespace vindra
