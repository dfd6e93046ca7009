/*
 * Builds the SenasteM form: a 400 by 300 window in button-face colour, centred on the screen.
 */
#include "operator/Senastemm.h"

#include "platform/Colors.h"

namespace vindra {

TSenasteM::TSenasteM(AppContext&)
    : Form("SenasteM", "Senaste matcher och möten.", 400, 300,
           FormStyle{.Color = colors::BtnFace, .Placement = FormPlacement::ScreenCenter}) {}

}  // namespace vindra
