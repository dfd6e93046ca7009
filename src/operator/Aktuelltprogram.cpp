#include "operator/Aktuelltprogram.h"

#include "platform/Colors.h"

namespace vindra {

TSpelprogram::TSpelprogram(AppContext& ctx)
    : Form("Spelprogram", "Spelprogram", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
