#include "conditions/Matchres.h"

#include "platform/Colors.h"

namespace vindra {

TMatchresultat::TMatchresultat(AppContext& ctx)
    : Form("Matchresultat", "Matchresultat", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
