#include "reduction/Poeng.h"

#include <algorithm>
#include "context/Palette.h"
#include "platform/Layout.h"

namespace vindra {

namespace {
constexpr int PayoutLimit = 10000000;
constexpr int PayoutStep = 1000;
constexpr int ListColumns = 5;
constexpr int Outside = 470;  // left of the panels beyond the client area
}  // namespace

TPoengf::TPoengf(AppContext&)
    : Form("Poengf", "Utdelningsintervall", 455, 189,
           FormStyle{.Color = palette::MainBackground,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}) {
    BuildControls(this, {
        {ControlKind::Label, "Label102", 16, 14, 425, 14,
         "Programmet beräknar oddsen från senast hämtade kryssfördelning."},
        {ControlKind::Label, "Label103", 16, 30, 425, 14,
         "De verkliga oddsen kan därför avvika mycket från de beräknade."},
        ControlSpec(ControlKind::Shape, "Shape1", 12, 56, 431, 78).Frame(colors::Maroon),
        {ControlKind::Label, "Label99", 24, 66, 400, 14,
         "Ta endast med rader där oddset beräknas bli"},
        {ControlKind::Label, "Label100", 24, 99, 30, 14, "lägst"},
        ControlSpec(&Legstautd, "Legstautd", 58, 95, 88, 21)
            .Range(0, PayoutLimit, 0)
            .Step(PayoutStep),
        {ControlKind::Label, "Label101", 158, 99, 55, 14, "och högst"},
        ControlSpec(&Hogstautd, "Hogstautd", 214, 95, 88, 21)
            .Range(0, PayoutLimit, PayoutLimit)
            .Step(PayoutStep),
        // Beyond the client area.
        ControlSpec(&SG2, "SG2", Outside, 0, 300, 200).Grid(ListColumns, 1),
        ControlSpec(&SG3, "SG3", Outside, 210, 300, 200).Grid(ListColumns, 1),
        ControlSpec(&SG4, "SG4", Outside + 310, 0, 300, 200).Grid(ListColumns, 1),
        {&Nrader, "Nrader", Outside, 420, 150, 14, "Antal rader: 0"},
        {&NRadersg3, "NRadersg3", Outside + 160, 420, 150, 14, "Antal rader: 0"},
        {&CheckBoxRP, "CheckBoxRP", Outside, 440, 80, 17, "aktiv"},
        {&CheckBoxRS, "CheckBoxRS", Outside + 160, 440, 80, 17, "aktiv"},
    });
}

namespace {
const QString NoListedRows = "Antal rader: 0";

// Blanks rows 1..count of a row list; rows the grid never held are blank already.
void BlankListRows(StringGrid& grid, int count) {
    const int last = std::min(count, grid.rowCount() - 1);
    for (int row = 1; row <= last; ++row)
        for (int col = 0; col < ListColumns; ++col) grid.SetCell(col, row, QString());
}
}  // namespace

void TPoengf::ClearKeptRowsGrid(int listedRows) {
    BlankListRows(*SG2, listedRows);
    BlankListRows(*SG4, listedRows);
    Nrader->SetCaption(NoListedRows);
}

void TPoengf::ClearRemovedRowsGrid(int listedRows) {
    BlankListRows(*SG3, listedRows);
    NRadersg3->SetCaption(NoListedRows);
}

}  // namespace vindra
