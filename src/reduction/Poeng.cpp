#include "reduction/Poeng.h"

#include "platform/Colors.h"

namespace vindra {

TPoengf::TPoengf(AppContext& ctx)
    : Form("Poengf", "Utdelningsintervall", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
