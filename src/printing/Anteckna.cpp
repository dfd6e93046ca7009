#include "printing/Anteckna.h"

#include "platform/Colors.h"

namespace vindra {

TAnteckningar::TAnteckningar(AppContext& ctx)
    : Form("Anteckningar", "Anteckningar", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
