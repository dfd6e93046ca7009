#include "printing/Skriv.h"

#include "platform/Colors.h"

namespace vindra {

TSkriva::TSkriva(AppContext& ctx)
    : Form("Skriva", "Systemutskrift", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
