#include "conditions/VillkorAD.h"

#include "platform/Colors.h"

namespace vindra {

TADVillkor::TADVillkor(AppContext& ctx)
    : Form("ADVillkor", "Villkor på ABCD", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
