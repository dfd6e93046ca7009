#include "operator/Aktuelltprogram.h"

#include "platform/Colors.h"

namespace vindra {

TSpelprogram::TSpelprogram(AppContext& ctx)
    : Form("Spelprogram", "Spelprogram", 989, 256), ctx_(ctx) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(colors::MainBackground);
    SetPlacement(Placement::MainFormCenter);
}

}  // namespace vindra
