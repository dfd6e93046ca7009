#include "conditions/VillkorAD.h"

#include "context/Palette.h"
#include "platform/Layout.h"

namespace vindra {

namespace {
constexpr int Slots = 20, SlotsShown = 5;
}  // namespace

TADVillkor::TADVillkor(AppContext&)
    : Form("ADVillkor", "Villkor på ABCD", 862, 357,
           FormStyle{.Color = palette::MainBackground,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}) {
    BuildControls(this, {
        ControlSpec(&ScrollBar1, "ScrollBar1", 60, 24, 730, 17)
            .Range(1, Slots - SlotsShown + 1, 1)
            .Step(SlotsShown),
    });
}

void TADVillkor::ShowABCDConditions() {}

void TADVillkor::ShowFromFirstSlot() {
    ScrollBar1->SetPosition(1);
    ShowABCDConditions();
}

}  // namespace vindra
