/*
 * Builds the Tabell form: a 400 by 300 window in button-face colour, centred on the screen.
 */
#include "operator/Tabeller.h"

#include "platform/Colors.h"

namespace vindra {

TTabell::TTabell(AppContext&)
    : Form("Tabell", "Tabell", 400, 300,
           FormStyle{.Color = colors::BtnFace, .Placement = FormPlacement::ScreenCenter}) {}

}  // namespace vindra
