#include "operator/Senastemm.h"

#include "platform/Colors.h"

namespace vindra {

TSenasteM::TSenasteM(AppContext& ctx)
    : Form("SenasteM", "Senaste matcher och möten.", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
