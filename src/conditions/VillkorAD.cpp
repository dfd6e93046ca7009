#include "conditions/VillkorAD.h"

#include "context/Palette.h"

namespace vindra {

namespace {
constexpr int Slots = 20, SlotsShown = 5;
}  // namespace

TADVillkor::TADVillkor(AppContext&) : Form("ADVillkor", "Villkor på ABCD", 862, 357) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(palette::MainBackground);
    SetPlacement(Placement::MainFormCenter);

    ScrollBar1 = new ScrollBar(this, "ScrollBar1", 60, 24, 730, 17, Qt::Horizontal, 1,
                               Slots - SlotsShown + 1, SlotsShown);
}

}  // namespace vindra
