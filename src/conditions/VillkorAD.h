#pragma once
// The letter-group condition editor "Villkor på ABCD".

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TADVillkor : public Form {
public:
    explicit TADVillkor(AppContext& ctx);

    ScrollBar* ScrollBar1;  // the first of the five slots shown
};

}  // namespace vindra
