#pragma once
// What the engine's algorithms need of the windows while they run: the goal
// grid painted as the ranking changes it, and the reduction's messages,
// labels and buttons. What a routine leaves to show afterwards it returns
// instead; the platform's part of a run (busy state, stop, random draws) is
// the LongRun's. The coordination layer implements it for the real windows; tests
// and benchmarks use the do-nothing default or a recording double.

#include <string>

#include "model/SystemModel.h"

namespace vindra {

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // A plain information message box.
    virtual void ShowMessage(const std::string& /*text*/) {}

    // The six goal-limit edits show the model's LimitTexts again, which a
    // reduction's row filter rewrote with the values it used.
    virtual void ShowGoalLimitTexts(const GoalLimitTexts& /*texts*/) {}

    // The three count labels of the main window (a reduction shows them
    // when it ends).
    virtual void ShowRowCountTexts(const std::string& /*oreduc*/, const std::string& /*system*/,
                                   const std::string& /*ram*/) {}

    // Goal grid painting. letter 0 = none.
    virtual void PaintLetterCell(int /*team*/, int /*goal*/, int /*letter*/, bool /*marked*/) {}
    virtual void PaintGoalCell(int /*team*/, int /*goal*/, int /*letter*/) {}
    virtual void PaintGoalHeading(int /*team*/, int /*goal*/) {}

    // ---- The reduction ("Reducera", "Ta bort all reducering") ----
    // LKRader of the reduction window: the number of reduced rows. A varying
    // run writes it once its count is final (the window is not repainted
    // while it runs).
    virtual void ShowReducedRowCount(int /*count*/) {}
    // LAvbr "Reduceringen är avbruten!" shown (a click stopped the varying
    // run) or hidden (a run starts).
    virtual void ShowReductionStopped(bool /*shown*/) {}
    // LAntalRader of the reduction window: the number of computed rows.
    virtual void ShowUnreducedRowCount(int /*count*/) {}
    // "Ta bort all reducering" (Button1 of the reduction window).
    virtual void EnableRemoveReduction(bool /*enabled*/) {}
    // The 88 reduced-distribution cells X<t><g>: back to "0" in plain font.
    virtual void ClearReducedDistribution() {}
    // The 88 X<t><g> cells: each written with its percentage, bold above 0.
    virtual void WriteReducedDistribution(const TeamGoalGrid<Integer>& /*percent*/) {}
    // LAntalkuponger of the main window: the coupon count.
    virtual void ShowCouponCount(int /*count*/) {}
    // The coupons are no longer built: the main window's Knappkopior is
    // disabled, and with couponFillingToo the coupon-filling window's
    // Skrivknapp as well.
    virtual void DisableCouponButtons(bool /*couponFillingToo*/) {}
};

}  // namespace vindra
