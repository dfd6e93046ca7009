#pragma once
// The odds window "Utdelningsintervall": the payout interval, and the lists
// of kept and removed rows that lie outside its visible area.

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TPoengf : public Form {
public:
    explicit TPoengf(AppContext& ctx);

    SpinEdit* Legstautd;  // lowest accepted payout
    SpinEdit* Hogstautd;  // highest accepted payout
    // Outside the visible area.
    StringGrid* SG2;  // kept rows
    StringGrid* SG3;  // removed rows
    StringGrid* SG4;  // sort copy of the kept rows
    Label* Nrader;
    Label* NRadersg3;
    CheckBox* CheckBoxRP;
    CheckBox* CheckBoxRS;
};

}  // namespace vindra
