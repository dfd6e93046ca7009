#include "printing/Fyllkupong.h"

#include "model/SystemModel.h"
#include "platform/Colors.h"

namespace vindra {

TFyllikup::TFyllikup(AppContext&) : Form("Fyllikup", "Fylla i kuponger", 510, 338) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);

    Kompknapp = new Button(this, "Kompknapp", 16, 16, 150, 25, "Minska antalet kuponger");
    Sekupknapp = new Button(this, "Sekupknapp", 174, 16, 75, 25, "Se kup.");
    // The coupons are built and viewed from the main window; these two
    // buttons only follow the coupon state and are not shown.
    Kompknapp->hide();
    Sekupknapp->hide();
    new Label(this, "Label1", 16, 270, 100, 14, "Skriv kupongerna");
    Skrivfromkup = new SpinEdit(this, "Skrivfromkup", 118, 266, 70, 21, 1, MaxRows, 1);
    new Label(this, "Label2", 194, 270, 8, 14, "-");
    Skrivtomkup = new SpinEdit(this, "Skrivtomkup", 206, 266, 70, 21, 1, MaxRows, 1);
    Skrivknapp = new Button(this, "Skrivknapp", 290, 264, 75, 25, "Skriv");
    Labelkuponger = new Label(this, "Labelkuponger", 380, 270, 120, 14);
}

void TFyllikup::ResetCouponState() {
    Kompknapp->setEnabled(true);
    Sekupknapp->setEnabled(false);
    Skrivknapp->setEnabled(false);
    Skrivfromkup->SetValue(1);
    Skrivtomkup->SetValue(1);
}

void TFyllikup::ShowCouponsBuilt(const QString& countText) {
    Labelkuponger->SetCaption(countText);
    Skrivknapp->setEnabled(true);
}

}  // namespace vindra
