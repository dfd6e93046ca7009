#pragma once
// What the row engine, goal ranking and match-count switching need of the
// windows: the controls they read at the start of a computation and the
// controls they write. The main window implements it; tests and benchmarks
// use the do-nothing default or a recording double.

#include <array>
#include <optional>
#include <string>

#include "model/SystemModel.h"

namespace vindra {

// The eight "aktiv" switches of the main window.
struct FilterSwitches {
    bool Team = false;      // CBlagvlk
    bool Match = false;     // CBMvlk
    bool Letter = false;    // CBADvlk
    bool Result = false;    // CBSperr
    bool Payout = false;    // CBPoeng
    bool Digit = false;     // CBNr
    bool Goal = false;      // CBMalsk
    bool Group = false;     // CBMarkering
};

// Texts of the six goal-limit edits, in the order
// EMinmal, EMaxmal, EMinmalH, EMaxmalH, EMinmalB, EMaxmalB.
using GoalLimitTexts = std::array<std::string, 6>;

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // A plain information message box.
    virtual void ShowMessage(const std::string& /*text*/) {}

    // Read once at the start of every computation.
    virtual FilterSwitches ReadFilterSwitches() { return {}; }
    // nullopt: there are no edits; the model's limits stand as they are.
    virtual std::optional<GoalLimitTexts> ReadGoalLimitTexts() { return std::nullopt; }
    // The six edits rewritten with the values the computation used.
    virtual void WriteGoalLimitTexts(const GoalLimitTexts& /*texts*/) {}

    // End of a computation: the editors' row-count labels, the reduction
    // window's count and target; when rows > 0 the main window's row buttons
    // are enabled.
    virtual void ShowComputedRowCount(int /*rowCount*/) {}
    // The derived displays that ResetRows clears in other windows (odds
    // lists, result check, coupon filling, printout, part system, counts).
    virtual void ClearDerivedDisplays() {}
    // The three count labels of the main window.
    virtual void ShowRowCountTexts(const std::string& /*oreduc*/, const std::string& /*system*/,
                                   const std::string& /*ram*/) {}

    // Goal grid painting. letter 0 = none.
    virtual void PaintLetterCell(int /*team*/, int /*goal*/, int /*letter*/, bool /*marked*/) {}
    virtual void PaintGoalCell(int /*team*/, int /*goal*/, int /*letter*/) {}
    virtual void PaintGoalHeading(int /*team*/, int /*goal*/) {}

    // Match-count switching: everything shown per count (frames, titles,
    // selector, visibility of match 3 and 4 controls, enabled count labels).
    virtual void ShowMatchCountLayout(int /*matchCount*/) {}
    virtual void WriteMaxLimitTexts(int /*total*/, int /*home*/, int /*away*/) {}

    // Long loops (coupon building, the varying reduction) ask this between
    // steps: true once the player has pressed the left mouse button in one of
    // the program's windows. The press is taken and reaches no control.
    virtual bool LeftButtonPressed() { return false; }
    // One draw of the program's random generator: a whole number in 0..n-1.
    virtual int UniformRandom(int /*n*/) { return 0; }

    // ---- The reduction ("Reducera", "Ta bort all reducering") ----
    // The hourglass while a reduction runs (true), the normal cursor after it.
    virtual void ShowBusyCursor(bool /*busy*/) {}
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
