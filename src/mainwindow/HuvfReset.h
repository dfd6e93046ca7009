#pragma once
// The whole-system reset behind the main window's "0" button and the count
// selector.

#include "context/AppContext.h"

namespace vindra {

// Brings the marks, the quick conditions, the limits, the game number, the
// stake and the main window's switches back to their defaults and discards
// the rows. It keeps the number of matches, the draw number and the
// distribution flag; callers switch the count afterwards when they need to.
// The public distribution is emptied everywhere. The condition editors'
// slots, the reduction, the result conditions and the print ranges are not
// reset here yet: their windows' reset steps are still to be added.
void ResetSystem(AppContext& ctx);

}  // namespace vindra
