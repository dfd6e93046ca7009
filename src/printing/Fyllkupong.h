#pragma once
// The coupon-filling window "Fylla i kuponger": prints the built coupons
// onto the pool operator's paper coupons.

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TFyllikup : public Form {
    Q_OBJECT
public:
    explicit TFyllikup(AppContext& ctx);

    // As while no coupons are built: ready to build, nothing to show or
    // print, the print range back to 1.
    void ResetCouponState();
    // The rows changed: the coupons can no longer be printed.
    void DisablePrinting();
    // The coupons are built: Labelkuponger shows their count ("57 kuponger")
    // and Skrivknapp is enabled.
    void ShowCouponsBuilt(const QString& countText);

    Button* Kompknapp;       // "Minska antalet kuponger", not shown
    Button* Sekupknapp;      // "Se kup.", not shown
    Button* Skrivknapp;      // "Skriv"
    SpinEdit* Skrivfromkup;  // first coupon to print
    SpinEdit* Skrivtomkup;   // last coupon to print
    Label* Labelkuponger;    // the number of coupons
};

}  // namespace vindra
