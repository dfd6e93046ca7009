#include "conditions/Matchvlk.h"

#include "platform/Colors.h"

namespace vindra {

TMatchvillkorF::TMatchvillkorF(AppContext& ctx)
    : Form("MatchvillkorF", "Matchvillkor", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
