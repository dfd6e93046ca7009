#include "coordination/BuildCoupons.h"

#include "mainwindow/Huvf.h"
#include "model/LongRun.h"
#include "printing/Fyllkupong.h"
#include "printing/core/CouponBuilder.h"

namespace vindra {

void BuildCoupons(AppContext& ctx) {
    CouponBuildResult built;
    {
        // The hourglass, and a left click in any of the program's windows
        // stops the build; both end on every way out, an error included.
        LongWorkScope work(ctx.Services.Work);
        // The coupon-filling window is drawn before the long merge blocks it.
        if (ctx.Fyllikup) ctx.Fyllikup->repaint();
        LongRun quiet;  // no click ever stops a build without the main window
        built = BuildCouponsCore(ctx.Model, ctx.Run ? *ctx.Run : quiet);
        if (ctx.Fyllikup) {
            ctx.Fyllikup->ShowCouponCountText(QString::fromStdString(CouponCountText(built.Count)));
            ctx.Fyllikup->EnableCouponPrinting();
        }
    }
    if (ctx.Vindra) ctx.Vindra->ShowCouponsBuilt(built.Count);
}

}  // namespace vindra
