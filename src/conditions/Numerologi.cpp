#include "conditions/Numerologi.h"

#include "context/Palette.h"

namespace vindra {

TNummer::TNummer(AppContext& ctx)
    : Form("Nummer", "Villkor på målsiffror", 261, 531), ctx_(ctx) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(palette::MainBackground);
    SetPlacement(Placement::MainFormCenter);
}

}  // namespace vindra
