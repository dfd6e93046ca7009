#include "printing/Fyllkupong.h"

#include "model/SystemModel.h"
#include "platform/Colors.h"
#include "platform/Layout.h"

namespace vindra {

TFyllikup::TFyllikup(AppContext&)
    : Form("Fyllikup", "Fylla i kuponger", 510, 338,
           FormStyle{.Color = colors::BtnFace,
                     .Placement = FormPlacement::ScreenCenter,
                     .MinimizeBox = false}) {
    BuildControls(this, {
        // The coupons are built and viewed from the main window; these two
        // buttons only follow the coupon state and are not shown.
        ControlSpec(&Kompknapp, "Kompknapp", 16, 16, 150, 25, "Minska antalet kuponger").Hidden(),
        ControlSpec(&Sekupknapp, "Sekupknapp", 174, 16, 75, 25, "Se kup.").Hidden(),
        {ControlKind::Label, "Label1", 16, 270, 100, 14, "Skriv kupongerna"},
        ControlSpec(&Skrivfromkup, "Skrivfromkup", 118, 266, 70, 21).Range(1, MaxRows, 1),
        {ControlKind::Label, "Label2", 194, 270, 8, 14, "-"},
        ControlSpec(&Skrivtomkup, "Skrivtomkup", 206, 266, 70, 21).Range(1, MaxRows, 1),
        {&Skrivknapp, "Skrivknapp", 290, 264, 75, 25, "Skriv"},
        {&Labelkuponger, "Labelkuponger", 380, 270, 120, 14},
    });
}

void TFyllikup::ResetCouponState() {
    Kompknapp->setEnabled(true);
    Sekupknapp->setEnabled(false);
    Skrivknapp->setEnabled(false);
    Skrivfromkup->SetValue(1);
    Skrivtomkup->SetValue(1);
}

void TFyllikup::DisablePrinting() { Skrivknapp->setEnabled(false); }
void TFyllikup::ShowCouponsBuilt(const QString& countText) {
    Labelkuponger->SetCaption(countText);
    Skrivknapp->setEnabled(true);
}

}  // namespace vindra
