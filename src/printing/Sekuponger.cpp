#include "printing/Sekuponger.h"

#include "platform/Colors.h"

namespace vindra {

TKupongruta::TKupongruta(AppContext& ctx)
    : Form("Kupongruta", "Se kuponger", 397, 480,
           FormStyle{.Color = FromBgr(0xFDF0FE),
                     .Placement = FormPlacement::ScreenCenter,
                     .MinimizeBox = false}),
      ctx_(ctx) {}

}  // namespace vindra
