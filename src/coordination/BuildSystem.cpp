#include "coordination/BuildSystem.h"

#include "coordination/EngineResults.h"
#include "coordination/RowDisplays.h"
#include "mainwindow/Huvf.h"
#include "model/RowEngine.h"
#include "platform/Services.h"

namespace vindra {

namespace {

// The coupons as a reset of the rows leaves them: none built, the
// coupon-filling window ready to build and its print range back to 1.
void DropBuiltCoupons(AppContext& ctx) {
    ctx.Model.CouponsBuilt = 0;
    ctx.Model.CouponCount = 0;
    ResetCouponFillingWindow(ctx);
}

}  // namespace

void BuildSystem(AppContext& ctx) {
    SystemModel& m = ctx.Model;

    ClearKeptRowsGrid(ctx);
    ClearRemovedRowsGrid(ctx);
    // The computed rows become the current row set; the reduction may run again.
    m.RowsReduced = 0;
    m.RowsMoved = 0;
    ResetReductionWindow(ctx);
    // A new row set: coupons built from the old one and its hand-in are gone,
    // and the coupon-filling window goes back to "build first".
    m.HandedIn = 0;
    DropBuiltCoupons(ctx);

    ShowComputeResult(ctx, ComputeRows(m));

    if (m.RowCount == 0) {
        ctx.Dlg.Message(EveryLiveTeamMarked(m)
                            ? QString::fromUtf8("Ingen rad klarar dina krav och villkor.")
                            : QString::fromUtf8("Markera minst ett målalternativ till varje match."));
    } else {
        ctx.Vindra->ShowCouponCount(m.RowCount);
    }
    ShowRowCountTexts(ctx, RowCounts(m));
}

}  // namespace vindra
