#include "printing/Skriv.h"

#include "platform/Colors.h"

namespace vindra {

namespace {
constexpr int RangeMax = 10000;
}  // namespace

TSkriva::TSkriva(AppContext&) : Form("Skriva", "Systemutskrift", 429, 413) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(colors::Silver);
    SetPlacement(Placement::MainFormCenter);

    new Label(this, "Label1", 24, 16, 300, 14, "Markera vad som ska skrivas.");
    auto* frame = new Shape(this, "Shape1", 16, 38, 397, 80);
    frame->SetNoBrush(true);
    frame->SetPen(colors::Maroon);
    CBFolket = new CheckBox(this, "CBFolket", 28, 50, 230, 17, "Folkets tips, kryssfördelningen");
    CBFolket->setEnabled(false);
    // A disabled caption stays readable on the silver window.
    QPalette greyed = CBFolket->palette();
    greyed.setColor(QPalette::Disabled, QPalette::WindowText, colors::Gray);
    greyed.setColor(QPalette::Disabled, QPalette::ButtonText, colors::Gray);
    CBFolket->setPalette(greyed);
    new Label(this, "Label2", 28, 84, 90, 14, "Kupongerna från");
    SEfran = new SpinEdit(this, "SEfran", 118, 80, 60, 21, 1, RangeMax, 1);
    new Label(this, "Label3", 186, 84, 20, 14, "till");
    SEtill = new SpinEdit(this, "SEtill", 208, 80, 60, 21, 1, RangeMax, 1);
}

void TSkriva::ResetPrintRange() {
    SEfran->SetValue(1);
    SEtill->SetValue(1);
}

}  // namespace vindra
