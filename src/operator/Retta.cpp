#include "operator/Retta.h"

#include "platform/Colors.h"

namespace vindra {

TRett::TRett(AppContext& ctx)
    : Form("Rett", "Rätta", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
