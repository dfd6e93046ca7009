#include "operator/Retta.h"

#include <initializer_list>
#include "platform/Colors.h"

namespace vindra {

namespace {
constexpr int ColumnLeft = 84;    // match 1's column
constexpr int ColumnWidth = 132;  // one match
constexpr int HomeOffset = 22, AwayOffset = 84, GoalWidth = 26;
constexpr int ListTop = 176, ListStep = 21;
constexpr int OddsLeft = ColumnLeft + 4 * ColumnWidth + 8;
constexpr const char* DashNames[] = {"Label3", "Label6", "Label7", "Label2"};

int TeamLeft(int team) {
    const int m = (team + 1) / 2;
    return ColumnLeft + ColumnWidth * (m - 1) + (team % 2 == 1 ? HomeOffset : AwayOffset);
}

QFont LargerFont(QFont f) {
    f.setPixelSize(13);
    return f;
}
}  // namespace

TRett::TRett(AppContext&) : Form("Rett", "Rätta", 689, 432) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(colors::White);
    SetPlacement(Placement::MainFormCenter);

    Lsvarsalternativ = new Label(this, "Lsvarsalternativ", 250, 14, 130, 14);
    Aktuelltodds = new Label(this, "Aktuelltodds", 390, 14, 130, 14);
    LSpelstopp = new Label(this, "LSpelstopp", 530, 14, 150, 14);

    auto* frame = new Shape(this, "Shape1", ColumnLeft, 42, 4 * ColumnWidth + 1, 78);
    frame->SetNoBrush(true);
    frame->SetPen(colors::Maroon);
    for (int m = 1; m <= 4; ++m) {
        const int left = ColumnLeft + ColumnWidth * (m - 1);
        LMatch[m] = new Label(this, QString("LMatch%1").arg(m), left + 2, 50, ColumnWidth - 4, 14,
                              QString("Match %1").arg(m));
        LMatch[m]->SetCentered(true);
        new Label(this, DashNames[m - 1], left + 62, 76, 8, 14, "_");
    }
    for (int t = 1; t <= 8; ++t)
        SpinEdit[t] = new vindra::SpinEdit(this, QString("SpinEdit%1").arg(t), TeamLeft(t) - 8, 72,
                                          42, 21, 0, 10, 0);

    LVinst = new Label(this, "LVinst", ColumnLeft, 132, 100, 16, "Raden finns");
    LVinst->setFont(LargerFont(LVinst->font()));
    Knrknapp = new Button(this, "Knrknapp", ColumnLeft + 110, 128, 100, 24, "Visa kupongnr");
    LVinstkupnr = new Label(this, "LVinstkupnr", ColumnLeft + 220, 132, 80, 16);
    LVinstkupnr->setFont(LargerFont(LVinstkupnr->font()));

    LOdds = new Label(this, "LOdds", OddsLeft, ListTop - 20, 60, 14, "Odds");
    Oddsv = new Label(this, "Oddsv", OddsLeft, 132, 60, 14);
    for (int k = 1; k <= 10; ++k) {
        const int top = ListTop + ListStep * (k - 1);
        for (int t = 1; t <= 8; ++t) {
            LR[k][t] = new Label(this, QString("LR%1%2").arg(k).arg(t), TeamLeft(t), top,
                                 GoalWidth, 14);
            LR[k][t]->SetCentered(true);
        }
        Odds[k] = new Label(this, QString("Odds%1").arg(k), OddsLeft, top, 60, 14);
    }

    // Nothing of a check is shown until a check has run.
    for (QWidget* w : {static_cast<QWidget*>(Lsvarsalternativ), static_cast<QWidget*>(Aktuelltodds),
                       static_cast<QWidget*>(LSpelstopp), static_cast<QWidget*>(LVinst),
                       static_cast<QWidget*>(Knrknapp), static_cast<QWidget*>(LVinstkupnr),
                       static_cast<QWidget*>(LOdds), static_cast<QWidget*>(Oddsv)})
        w->hide();
    for (int k = 1; k <= 10; ++k) {
        Odds[k]->hide();
        for (int t = 1; t <= 8; ++t) LR[k][t]->hide();
    }
}

void TRett::HideCheckResults() {
    for (QWidget* c : std::initializer_list<QWidget*>{Lsvarsalternativ, Aktuelltodds, LSpelstopp,
                                                      LVinst, Knrknapp, LVinstkupnr, LOdds, Oddsv})
        c->hide();
    for (int k = 1; k <= 10; ++k) {
        Odds[k]->hide();
        for (int t = 1; t <= 8; ++t) LR[k][t]->hide();
    }
}

void TRett::ClearCheckRows() {
    for (int k = 1; k <= 10; ++k)
        for (int t = 1; t <= 8; ++t) LR[k][t]->SetCaption(QString());
}

}  // namespace vindra
