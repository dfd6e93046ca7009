#include "mainwindow/BuildSystem.h"

#include "app/WindowServices.h"
#include "mainwindow/Huvf.h"
#include "model/RowEngine.h"
#include "platform/Services.h"

namespace vindra {

namespace {

bool EveryLiveTeamMarked(const SystemModel& m) {
    for (int t = 1; t <= 2 * m.MatchCount; ++t) {
        bool marked = false;
        for (int g = 0; g <= GoalF; ++g) marked = marked || m.GoalMarks[t][g] != 0;
        if (!marked) return false;
    }
    return true;
}

}  // namespace

void BuildSystem(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    EngineHost& host = *ctx.Host;

    ClearKeptRowsGrid(ctx);
    ClearRemovedRowsGrid(ctx);
    // The computed rows become the current row set; the reduction may run again.
    m.RowsReduced = 0;
    m.RowsMoved = 0;
    ResetReductionWindow(ctx);
    // A new row set: coupons built from the old one and its hand-in are gone,
    // and the coupon windows go back to "build first".
    m.HandedIn = 0;
    m.CouponsBuilt = 0;
    m.CouponCount = 0;
    ResetRowDisplaysInWindows(ctx);

    ComputeRows(m, host);

    if (m.RowCount == 0) {
        ctx.Dlg.Message(EveryLiveTeamMarked(m)
                            ? QString::fromUtf8("Ingen rad klarar dina krav och villkor.")
                            : QString::fromUtf8("Markera minst ett målalternativ till varje match."));
    } else {
        ctx.Vindra->LAntalkuponger->SetCaption(QString::number(m.RowCount));
    }
    ShowRowCounts(m, host);
}

}  // namespace vindra
