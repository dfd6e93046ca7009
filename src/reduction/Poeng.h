#pragma once
// The odds window "Utdelningsintervall": the payout interval, and the lists
// of kept and removed rows that lie outside its visible area.

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TPoengf : public Form {
    Q_OBJECT
public:
    explicit TPoengf(AppContext& ctx);

    // The kept and removed row lists emptied up to the rows they listed,
    // their "Antal rader: 0" labels.
    void ClearKeptRowsGrid(int listedRows);
    void ClearRemovedRowsGrid(int listedRows);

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
