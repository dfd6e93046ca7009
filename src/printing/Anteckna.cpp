#include "printing/Anteckna.h"

#include "platform/Colors.h"

namespace vindra {

TAnteckningar::TAnteckningar(AppContext& ctx)
    : Form("Anteckningar", "Anteckningar", 453, 446,
           FormStyle{.Color = colors::Silver, .Placement = FormPlacement::MainFormCenter}),
      ctx_(ctx) {}

}  // namespace vindra
