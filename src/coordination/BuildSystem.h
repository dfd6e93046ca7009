#pragma once
// The one action behind "Konstruera system" and every "Beräkna rader".

#include "context/AppContext.h"

namespace vindra {

// Throws away the reduction, the odds window's row lists and the built
// coupons, computes the rows, tells the player why none came out when none
// did, and shows the new counts.
void BuildSystem(AppContext& ctx);

}  // namespace vindra
