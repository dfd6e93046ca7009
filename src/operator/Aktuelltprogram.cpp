#include "operator/Aktuelltprogram.h"

#include "context/Palette.h"

namespace vindra {

TSpelprogram::TSpelprogram(AppContext& ctx)
    : Form("Spelprogram", "Spelprogram", 989, 256,
           FormStyle{.Color = palette::MainBackground,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}),
      ctx_(ctx) {}

}  // namespace vindra
