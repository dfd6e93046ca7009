#include "conditions/InfoMalvillkor.h"

#include "platform/Colors.h"

namespace vindra {

TInfoMalvillkorF::TInfoMalvillkorF(AppContext& ctx)
    : Form("InfoMalvillkorF", "Målvillkor", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
