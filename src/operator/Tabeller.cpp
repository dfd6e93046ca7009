#include "operator/Tabeller.h"

#include "platform/Colors.h"

namespace vindra {

TTabell::TTabell(AppContext& ctx)
    : Form("Tabell", "Tabell", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
