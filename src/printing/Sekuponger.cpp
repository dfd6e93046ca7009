#include "printing/Sekuponger.h"

#include "platform/Colors.h"

namespace vindra {

TKupongruta::TKupongruta(AppContext& ctx)
    : Form("Kupongruta", "Se kuponger", 397, 480), ctx_(ctx) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(FromBgr(0xFDF0FE));
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
