#include "operator/Delsyst.h"

#include "platform/Colors.h"

namespace vindra {

namespace {
constexpr int ListTop = 142, LineStep = 17;
}  // namespace

TDelsystem::TDelsystem(AppContext&) : Form("Delsystem", "Delsystem", 303, 353) {
    SetColor(colors::Silver);
    SetPlacement(Placement::MainFormCenter);

    new Label(this, "Label1", 12, 12, 285, 14,
              "Här kan du dela upp filen för Egna rader i mindre delar.");
    auto* frame = new Shape(this, "Shape1", 12, 116, 279, ListTop + 10 * LineStep - 112);
    frame->SetNoBrush(true);
    frame->SetPen(colors::Maroon);
    new Label(this, "Label4", 24, 122, 100, 14, "Raderna");
    new Label(this, "Label5", 140, 122, 100, 14, "Filnamn");
    for (int n = 1; n <= 10; ++n) {
        const int top = ListTop + LineStep * (n - 1);
        LFR[n] = new Label(this, QString("LFR%1").arg(n), 18, top, 45, 14, "12345");
        LFR[n]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        L[n] = new Label(this, QString("L%1").arg(n), 66, top, 8, 14, "_");
        LT[n] = new Label(this, QString("LT%1").arg(n), 78, top, 45, 14, "99999");
        LN[n] = new Label(this, QString("LN%1").arg(n), 140, top, 145, 14, "Filnamn");
        for (Label* l : {LFR[n], L[n], LT[n], LN[n]}) l->hide();
    }
}

void TDelsystem::ClearSavedFiles() {
    for (int n = 1; n <= 10; ++n)
        for (Label* l : {LFR[n], L[n], LT[n], LN[n]}) l->hide();
}

}  // namespace vindra
