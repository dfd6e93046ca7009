#include "operator/Senastemm.h"

#include "platform/Colors.h"

namespace vindra {

TSenasteM::TSenasteM(AppContext& ctx)
    : Form("SenasteM", "Senaste matcher och möten.", 400, 300,
           FormStyle{.Color = colors::BtnFace, .Placement = FormPlacement::ScreenCenter}),
      ctx_(ctx) {}

}  // namespace vindra
