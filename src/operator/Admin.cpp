#include "operator/Admin.h"

#include "platform/Colors.h"

namespace vindra {

TAdmin::TAdmin(AppContext& ctx)
    : Form("Admin", "Ställa in admin.rättigheter", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
