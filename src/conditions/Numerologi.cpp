#include "conditions/Numerologi.h"

#include "platform/Colors.h"

namespace vindra {

TNummer::TNummer(AppContext& ctx)
    : Form("Nummer", "Villkor på målsiffror", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
