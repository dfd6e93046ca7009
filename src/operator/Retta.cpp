#include "operator/Retta.h"

#include <initializer_list>

#include "platform/Colors.h"
#include "platform/Layout.h"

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

constexpr int LargerPixels = 13;  // the winning row and its coupon
}  // namespace

TRett::TRett(AppContext&)
    : Form("Rett", "Rätta", 689, 432,
           FormStyle{.Color = colors::White,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}) {
    // Nothing of a check is shown until a check has run: every output
    // starts hidden.
    std::vector<ControlSpec> rows = {
        ControlSpec(&Lsvarsalternativ, "Lsvarsalternativ", 250, 14, 130, 14).Hidden(),
        ControlSpec(&Aktuelltodds, "Aktuelltodds", 390, 14, 130, 14).Hidden(),
        ControlSpec(&LSpelstopp, "LSpelstopp", 530, 14, 150, 14).Hidden(),
        ControlSpec(ControlKind::Shape, "Shape1", ColumnLeft, 42, 4 * ColumnWidth + 1, 78)
            .Frame(colors::Maroon),
    };
    for (int m = 1; m <= 4; ++m) {
        const int left = ColumnLeft + ColumnWidth * (m - 1);
        rows.push_back(ControlSpec(&LMatch[m], QString("LMatch%1").arg(m), left + 2, 50,
                                   ColumnWidth - 4, 14, QString("Match %1").arg(m))
                           .Centre());
        rows.push_back({ControlKind::Label, DashNames[m - 1], left + 62, 76, 8, 14, "_"});
    }
    for (int t = 1; t <= 8; ++t)
        rows.push_back(ControlSpec(&SpinEdit[t], QString("SpinEdit%1").arg(t), TeamLeft(t) - 8, 72,
                                   42, 21)
                           .Range(0, 10, 0));
    rows.insert(rows.end(), {
        ControlSpec(&LVinst, "LVinst", ColumnLeft, 132, 100, 16, "Raden finns")
            .Pixels(LargerPixels)
            .Hidden(),
        ControlSpec(&Knrknapp, "Knrknapp", ColumnLeft + 110, 128, 100, 24, "Visa kupongnr")
            .Hidden(),
        ControlSpec(&LVinstkupnr, "LVinstkupnr", ColumnLeft + 220, 132, 80, 16)
            .Pixels(LargerPixels)
            .Hidden(),
        ControlSpec(&LOdds, "LOdds", OddsLeft, ListTop - 20, 60, 14, "Odds").Hidden(),
        ControlSpec(&Oddsv, "Oddsv", OddsLeft, 132, 60, 14).Hidden(),
    });
    for (int k = 1; k <= 10; ++k) {
        const int top = ListTop + ListStep * (k - 1);
        for (int t = 1; t <= 8; ++t)
            rows.push_back(ControlSpec(&LR[k][t], QString("LR%1%2").arg(k).arg(t), TeamLeft(t), top,
                                       GoalWidth, 14)
                               .Centre()
                               .Hidden());
        rows.push_back(
            ControlSpec(&Odds[k], QString("Odds%1").arg(k), OddsLeft, top, 60, 14).Hidden());
    }
    BuildControls(this, rows);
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

void TRett::ClearBeforeSystemLoad() {
    Lsvarsalternativ->hide();
    Aktuelltodds->hide();
    LSpelstopp->hide();
    ClearCheckRows();
    for (int t = 1; t <= 8; ++t) SpinEdit[t]->SetValue(0);
}

void TRett::ShowMatchName(int m, const QString& name) {
    if (m >= 1 && m <= 4) LMatch[m]->SetCaption(name);
}

}  // namespace vindra
