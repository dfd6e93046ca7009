#include "reduction/InfoReduc.h"

#include "platform/Colors.h"

namespace vindra {

TInfoReduc::TInfoReduc(AppContext& ctx)
    : Form("InfoReduc", "Reducering", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
