#pragma once
// The coupon builder: merges the current row set (ReducedRows while a
// reduction is in force, else Rows) into rectangular coupons in Coupons,
// numbered 1 to CouponCount in the order of the final exchange sort.
//
// Two implementations give the same records: BuildCouponsCore, the one the
// program uses, and BuildCouponsLiteral, which walks every step one
// comparison at a time (quadratic) and is kept as the reference for tests and
// the benchmark.
//
// The windows wrap the call: hourglass and the repaint of the coupon-filling
// window before it; the count labels (CouponCountText) and the coupon buttons
// after it.

#include <array>
#include <string>

#include "model/LongRun.h"
#include "model/SystemModel.h"

namespace vindra {

struct CouponBuildResult {
    int Count = 0;         // CouponCount after the build
    bool Stopped = false;  // a left click stopped the merge
};

// Builds the coupons of the current row set with 2 x MatchCount team
// positions. Afterwards records 1 to CouponCount of Coupons hold the coupons,
// CouponCount is set and CouponsBuilt is 1.
//
// Between merge steps the run's StopRequested() is asked (every few
// thousand coupons); a press stops the merge and leaves the rows as one-row
// coupons in row order: records 1 to N active, RowsCovered 1, CouponCount N.
CouponBuildResult BuildCouponsCore(SystemModel& m, LongRun& run);

// The same build, every step done literally: each live coupon compared with
// every later one in every pass, the exchange sort comparing every pair, and
// a click check after every live coupon of every pass.
CouponBuildResult BuildCouponsLiteral(SystemModel& m, LongRun& run);

// The team at each merge position 1..positions (index 0 unused): teams by
// ascending count of marked goal alternatives, the lower team first among
// equal counts.
std::array<int, 9> CouponPositionOrder(const SystemModel& m, int positions);

// "0 kupong", "1 kupong", "57 kuponger".
std::string CouponCountText(int count);

// True when the coupon covers the row: every live team's goal is in that
// team's mask.
bool CouponCoversRow(const CouponRecord& coupon, const Row& row, int matchCount);

// The number of rows a coupon covers: the product over the live teams of the
// number of goals in each team's mask.
Integer CouponRowCount(const CouponRecord& coupon, int matchCount);

}  // namespace vindra
