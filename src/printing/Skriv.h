#pragma once
// The system-printout window "Systemutskrift": what to print of the system,
// and the range of coupons.

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TSkriva : public Form {
public:
    explicit TSkriva(AppContext& ctx);

    // The coupon range back to 1 - 1.
    void ResetPrintRange();

    CheckBox* CBFolket;  // the public distribution grid
    SpinEdit* SEfran;    // first coupon of the range
    SpinEdit* SEtill;    // last coupon of the range
};

}  // namespace vindra
