#include "conditions/InfoLagvillkor.h"

#include "platform/Colors.h"

namespace vindra {

TInfoLagvillkorF::TInfoLagvillkorF(AppContext& ctx)
    : Form("InfoLagvillkorF", "Lagvillkor", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
