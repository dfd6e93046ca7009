#include "printing/Serader.h"

#include "platform/Colors.h"

namespace vindra {

TSerad::TSerad(AppContext& ctx)
    : Form("Serad", "Raderna", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
