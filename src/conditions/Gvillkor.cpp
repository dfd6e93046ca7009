#include "conditions/Gvillkor.h"

#include "platform/Colors.h"

namespace vindra {

TGruppvillkor::TGruppvillkor(AppContext& ctx)
    : Form("Gruppvillkor", "Markeringar", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
