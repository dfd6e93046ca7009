#include "operator/Tabeller.h"

#include "platform/Colors.h"

namespace vindra {

TTabell::TTabell(AppContext& ctx)
    : Form("Tabell", "Tabell", 400, 300,
           FormStyle{.Color = colors::BtnFace, .Placement = FormPlacement::ScreenCenter}),
      ctx_(ctx) {}

}  // namespace vindra
