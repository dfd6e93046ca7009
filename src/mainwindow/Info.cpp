#include "mainwindow/Info.h"

#include "platform/Colors.h"

namespace vindra {

TInfoPgm::TInfoPgm(AppContext& ctx)
    : Form("InfoPgm", "Hur programmet används", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
