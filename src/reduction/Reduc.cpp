#include "reduction/Reduc.h"

#include "platform/Colors.h"

namespace vindra {

TReducera::TReducera(AppContext& ctx)
    : Form("Reducera", "Reducering, kryssfördelning", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
