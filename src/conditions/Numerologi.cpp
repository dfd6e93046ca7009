#include "conditions/Numerologi.h"

#include "context/Palette.h"

namespace vindra {

TNummer::TNummer(AppContext& ctx)
    : Form("Nummer", "Villkor på målsiffror", 261, 531,
           FormStyle{.Color = palette::MainBackground,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}),
      ctx_(ctx) {}

}  // namespace vindra
