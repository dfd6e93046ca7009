#include "mainwindow/AboutB.h"

#include "platform/Colors.h"

namespace vindra {

TAboutBox::TAboutBox(AppContext& ctx)
    : Form("AboutBox", "Kavett", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
