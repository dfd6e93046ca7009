#include "mainwindow/HelpWindows.h"

#include "platform/Colors.h"

namespace vindra {

TInfomarkeramalF::TInfomarkeramalF(AppContext& ctx)
    : Form("InfomarkeramalF", "Markera mål", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

TInfoTipsteckenF::TInfoTipsteckenF(AppContext& ctx)
    : Form("InfoTipsteckenF", "Tipstecken", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

TInfoAntalmalimatchenF::TInfoAntalmalimatchenF(AppContext& ctx)
    : Form("InfoAntalmalimatchenF", "Antal mål i matchen", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

TInfoMalskillnadF::TInfoMalskillnadF(AppContext& ctx)
    : Form("InfoMalskillnadF", "Målskillnad", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

TAntalABCDF::TAntalABCDF(AppContext& ctx)
    : Form("AntalABCDF", "Antal A, B, C och D", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

TInfoAntaltipsteckenF::TInfoAntaltipsteckenF(AppContext& ctx)
    : Form("InfoAntaltipsteckenF", "Antal tipstecken", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

TInfoTotaltantalmalF::TInfoTotaltantalmalF(AppContext& ctx)
    : Form("InfoTotaltantalmalF", "Totalt antal mål", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

TInfoHemtaFolkeF::TInfoHemtaFolkeF(AppContext& ctx)
    : Form("InfoHemtaFolkeF", "Folkets tips, kryssfördelningen", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

TInfoKnapparF::TInfoKnapparF(AppContext& ctx)
    : Form("InfoKnapparF", "Knappar mm", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

TInfoUtdelning::TInfoUtdelning(AppContext& ctx)
    : Form("InfoUtdelning", "Beräknat odds", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
