#include "operator/Delsyst.h"

#include "platform/Colors.h"

namespace vindra {

TDelsystem::TDelsystem(AppContext& ctx)
    : Form("Delsystem", "Delsystem", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
