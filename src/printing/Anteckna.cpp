#include "printing/Anteckna.h"

#include "platform/Colors.h"

namespace vindra {

TAnteckningar::TAnteckningar(AppContext& ctx)
    : Form("Anteckningar", "Anteckningar", 453, 446), ctx_(ctx) {
    SetColor(colors::Silver);
    SetPlacement(Placement::MainFormCenter);
}

}  // namespace vindra
