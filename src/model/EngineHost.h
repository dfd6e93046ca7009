#pragma once
// What the engine's algorithms need of the windows while they run: the goal
// grid painted as the ranking changes it, and what a reduction shows before
// it ends (its messages, the reduced count, the stop notice, the coupons it
// makes stale). What a routine leaves to show afterwards it returns
// instead; the platform's part of a run (busy state, stop, random draws) is
// the LongRun's. The coordination layer implements it for the real windows; tests
// and benchmarks use the do-nothing default or a recording double.

#include <string>

namespace vindra {

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // A plain information message box.
    virtual void ShowMessage(const std::string& /*text*/) {}

    // Goal grid painting. letter 0 = none.
    virtual void PaintLetterCell(int /*team*/, int /*goal*/, int /*letter*/, bool /*marked*/) {}
    virtual void PaintGoalCell(int /*team*/, int /*goal*/, int /*letter*/) {}
    virtual void PaintGoalHeading(int /*team*/, int /*goal*/) {}

    // ---- The reduction ("Reducera") while it runs ----
    // LKRader of the reduction window: the number of reduced rows. A varying
    // run writes it once its count is final (the window is not repainted
    // while it runs).
    virtual void ShowReducedRowCount(int /*count*/) {}
    // LAvbr "Reduceringen är avbruten!" shown (a click stopped the varying
    // run) or hidden (a run starts).
    virtual void ShowReductionStopped(bool /*shown*/) {}
    // A run starts: the built coupons are stale, and the main window's
    // Knappkopior is disabled.
    virtual void DisableCopiesButton() {}
};

}  // namespace vindra
