#include "conditions/Lagvillkor.h"

#include "platform/Colors.h"

namespace vindra {

TLagvillkorF::TLagvillkorF(AppContext& ctx)
    : Form("LagvillkorF", "Lagvillkor", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
