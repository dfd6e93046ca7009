#include "conditions/Malvillkor.h"

#include "platform/Colors.h"

namespace vindra {

TMalvillkorF::TMalvillkorF(AppContext& ctx)
    : Form("MalvillkorF", "Målvillkor", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
