#include "printing/BuildCoupons.h"

#include <QGuiApplication>

#include "mainwindow/Huvf.h"
#include "model/EngineHost.h"
#include "printing/Fyllkupong.h"
#include "printing/core/CouponBuilder.h"

namespace vindra {

namespace {

// The hourglass for the lifetime of the scope; the cursor comes back on
// every way out, an error included.
class HourglassCursor {
public:
    HourglassCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassCursor() { QGuiApplication::restoreOverrideCursor(); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

}  // namespace

void BuildCoupons(AppContext& ctx) {
    CouponBuildResult built;
    {
        HourglassCursor hourglass;
        // The coupon-filling window is drawn before the long merge blocks it.
        if (ctx.Fyllikup) ctx.Fyllikup->repaint();
        EngineHost quiet;  // no click ever stops a build without the main window
        built = BuildCouponsCore(ctx.Model, ctx.Host ? *ctx.Host : quiet);
        if (ctx.Fyllikup)
            ctx.Fyllikup->ShowCouponsBuilt(QString::fromStdString(CouponCountText(built.Count)));
    }
    if (ctx.Vindra) ctx.Vindra->ShowCouponsBuilt(built.Count);
}

}  // namespace vindra
