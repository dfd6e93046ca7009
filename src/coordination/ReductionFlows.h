#pragma once
// "Reducera" and "Ta bort all reducering" as the windows run them: the
// reduction over the model, then what it returns shown in the reduction,
// main and coupon-filling windows in the order the reduction's steps give.

#include "context/AppContext.h"
#include "reduction/core/Reduction.h"

namespace vindra {

// "Reducera": the method chosen in the reduction window, run with the
// hourglass, then its result shown. Nothing happens before the main and
// reduction windows exist.
void ReduceRows(AppContext& ctx);
// "Ta bort all reducering": the reduction removed, then the computed rows
// shown as the current set again.
void DropReduction(AppContext& ctx);

// The 88 reduced-distribution cells X<t><g>: cleared, then each written with
// its percentage, bold above 0, and the window repainted. After a run and
// after a system file is loaded.
void ShowReducedDistribution(AppContext& ctx, const TeamGoalGrid<Integer>& percent);

}  // namespace vindra
