#include "conditions/InfoMatchvillkor.h"

#include "platform/Colors.h"

namespace vindra {

TInfoMatchvillkorF::TInfoMatchvillkorF(AppContext& ctx)
    : Form("InfoMatchvillkorF", "Matchvillkor", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
