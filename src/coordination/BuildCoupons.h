#pragma once
// The coupon build as the windows run it: the builder over the current row
// set between the hourglass and the normal cursor, then the count labels and
// the coupon buttons of the main and the coupon-filling windows.

#include "context/AppContext.h"

namespace vindra {

// Builds the coupons of the current row set (a left click stops the merge,
// leaving one coupon per row), shows their count in TFyllikup.Labelkuponger
// ("57 kuponger") and TVindra.LAntalkuponger ("57"), sets CouponsBuilt and
// enables Knappkopior, KnappSeKup, Knappkup and TFyllikup.Skrivknapp.
void BuildCoupons(AppContext& ctx);

}  // namespace vindra
