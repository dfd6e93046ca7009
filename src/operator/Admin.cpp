#include "operator/Admin.h"

#include "platform/Colors.h"

namespace vindra {

TAdmin::TAdmin(AppContext& ctx)
    : Form("Admin", "Ställa in admin.rättigheter", 400, 300), ctx_(ctx) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(colors::White);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
