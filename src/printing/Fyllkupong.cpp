#include "printing/Fyllkupong.h"

#include "platform/Colors.h"

namespace vindra {

TFyllikup::TFyllikup(AppContext& ctx)
    : Form("Fyllikup", "Fylla i kuponger", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
