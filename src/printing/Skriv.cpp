#include "printing/Skriv.h"

#include "platform/Colors.h"
#include "platform/Layout.h"

namespace vindra {

namespace {
constexpr int RangeMax = 10000;
}  // namespace

TSkriva::TSkriva(AppContext&)
    : Form("Skriva", "Systemutskrift", 429, 413,
           FormStyle{.Color = colors::Silver,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}) {
    BuildControls(this, {
        {ControlKind::Label, "Label1", 24, 16, 300, 14, "Markera vad som ska skrivas."},
        ControlSpec(ControlKind::Shape, "Shape1", 16, 38, 397, 80).Frame(colors::Maroon),
        // A disabled caption stays readable on the silver window.
        ControlSpec(&CBFolket, "CBFolket", 28, 50, 230, 17, "Folkets tips, kryssfördelningen")
            .Disabled()
            .GreyInk(colors::Gray),
        {ControlKind::Label, "Label2", 28, 84, 90, 14, "Kupongerna från"},
        ControlSpec(&SEfran, "SEfran", 118, 80, 60, 21).Range(1, RangeMax, 1),
        {ControlKind::Label, "Label3", 186, 84, 20, 14, "till"},
        ControlSpec(&SEtill, "SEtill", 208, 80, 60, 21).Range(1, RangeMax, 1),
    });
}

void TSkriva::ResetPrintRange() {
    SEfran->SetValue(1);
    SEtill->SetValue(1);
}

}  // namespace vindra
