#include "reduction/Poeng.h"

#include <algorithm>
#include "context/Palette.h"

namespace vindra {

namespace {
constexpr int PayoutLimit = 10000000;
constexpr int PayoutStep = 1000;
constexpr int ListColumns = 5;
constexpr int Outside = 470;  // left of the panels beyond the client area
}  // namespace

TPoengf::TPoengf(AppContext&) : Form("Poengf", "Utdelningsintervall", 455, 189) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(palette::MainBackground);
    SetPlacement(Placement::MainFormCenter);

    new Label(this, "Label102", 16, 14, 425, 14,
              "Programmet beräknar oddsen från senast hämtade kryssfördelning.");
    new Label(this, "Label103", 16, 30, 425, 14,
              "De verkliga oddsen kan därför avvika mycket från de beräknade.");
    auto* frame = new Shape(this, "Shape1", 12, 56, 431, 78);
    frame->SetNoBrush(true);
    frame->SetPen(colors::Maroon);
    new Label(this, "Label99", 24, 66, 400, 14, "Ta endast med rader där oddset beräknas bli");
    new Label(this, "Label100", 24, 99, 30, 14, "lägst");
    Legstautd = new SpinEdit(this, "Legstautd", 58, 95, 88, 21, 0, PayoutLimit, 0, PayoutStep);
    new Label(this, "Label101", 158, 99, 55, 14, "och högst");
    Hogstautd = new SpinEdit(this, "Hogstautd", 214, 95, 88, 21, 0, PayoutLimit, PayoutLimit,
                             PayoutStep);

    SG2 = new StringGrid(this, "SG2", Outside, 0, 300, 200, ListColumns, 1);
    SG3 = new StringGrid(this, "SG3", Outside, 210, 300, 200, ListColumns, 1);
    SG4 = new StringGrid(this, "SG4", Outside + 310, 0, 300, 200, ListColumns, 1);
    Nrader = new Label(this, "Nrader", Outside, 420, 150, 14, "Antal rader: 0");
    NRadersg3 = new Label(this, "NRadersg3", Outside + 160, 420, 150, 14, "Antal rader: 0");
    CheckBoxRP = new CheckBox(this, "CheckBoxRP", Outside, 440, 80, 17, "aktiv");
    CheckBoxRS = new CheckBox(this, "CheckBoxRS", Outside + 160, 440, 80, 17, "aktiv");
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
