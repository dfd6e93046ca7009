#include "printing/Sekuponger.h"

#include "platform/Colors.h"

namespace vindra {

TKupongruta::TKupongruta(AppContext& ctx)
    : Form("Kupongruta", "Se kuponger", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
