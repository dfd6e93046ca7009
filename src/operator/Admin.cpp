#include "operator/Admin.h"

#include "platform/Colors.h"

namespace vindra {

TAdmin::TAdmin(AppContext& ctx)
    : Form("Admin", "Ställa in admin.rättigheter", 400, 300,
           FormStyle{.Color = colors::White,
                     .Placement = FormPlacement::ScreenCenter,
                     .MinimizeBox = false}),
      ctx_(ctx) {}

}  // namespace vindra
