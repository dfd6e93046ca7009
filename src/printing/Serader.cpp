#include "printing/Serader.h"

#include "platform/Colors.h"

namespace vindra {

TSerad::TSerad(AppContext& ctx)
    : Form("Serad", "Raderna", 248, 492), ctx_(ctx) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(colors::Silver);
    SetPlacement(Placement::MainFormCenter);
}

}  // namespace vindra
