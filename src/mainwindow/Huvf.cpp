#include "mainwindow/Huvf.h"

#include "platform/Colors.h"

namespace vindra {

TVindra::TVindra(AppContext& ctx) : Form("Vindra", "Kavett Vindra 9.3", 996, 609), ctx_(ctx) {
    SetColor(colors::MainBackground);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
