#include "operator/Aktuelltprogram.h"

#include "context/Palette.h"

namespace vindra {

TSpelprogram::TSpelprogram(AppContext& ctx)
    : Form("Spelprogram", "Spelprogram", 989, 256), ctx_(ctx) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(palette::MainBackground);
    SetPlacement(Placement::MainFormCenter);
}

}  // namespace vindra
