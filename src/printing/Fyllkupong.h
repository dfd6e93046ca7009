#pragma once
// The coupon-filling window "Fylla i kuponger": prints the built coupons
// onto the pool operator's paper coupons.

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TFyllikup : public Form {
public:
    explicit TFyllikup(AppContext& ctx);

    Button* Kompknapp;       // "Minska antalet kuponger", not shown
    Button* Sekupknapp;      // "Se kup.", not shown
    Button* Skrivknapp;      // "Skriv"
    SpinEdit* Skrivfromkup;  // first coupon to print
    SpinEdit* Skrivtomkup;   // last coupon to print
};

}  // namespace vindra
