#include "conditions/Numerologi.h"

#include "platform/Colors.h"

namespace vindra {

TNummer::TNummer(AppContext& ctx)
    : Form("Nummer", "Villkor på målsiffror", 261, 531), ctx_(ctx) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(colors::MainBackground);
    SetPlacement(Placement::MainFormCenter);
}

}  // namespace vindra
