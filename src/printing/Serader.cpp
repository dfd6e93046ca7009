#include "printing/Serader.h"

#include "platform/Colors.h"

namespace vindra {

TSerad::TSerad(AppContext& ctx)
    : Form("Serad", "Raderna", 248, 492,
           FormStyle{.Color = colors::Silver,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}),
      ctx_(ctx) {}

}  // namespace vindra
