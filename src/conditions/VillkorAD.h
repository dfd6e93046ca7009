#pragma once
// The letter-group condition editor "Villkor på ABCD".

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TADVillkor : public Form {
public:
    explicit TADVillkor(AppContext& ctx);

    // Shows the five letter-group slots from ScrollBar1's position.
    void ShowABCDConditions();
    // ScrollBar1 to the first slot, then ShowABCDConditions (the whole-system
    // reset and the redraw after a system load).
    void ShowFromFirstSlot();

    ScrollBar* ScrollBar1;  // the first of the five slots shown
};

}  // namespace vindra
