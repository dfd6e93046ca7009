#pragma once
// The odds window "Utdelningsintervall": the lowest and highest estimated
// odds a row may have, kept in step with the main window's switch CBPoeng,
// and a shortcut that computes the rows anew.

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TPoengf : public Form {
    Q_OBJECT
public:
    explicit TPoengf(AppContext& ctx);

    SpinEdit* Legstautd = nullptr;  // lowest accepted estimated odds
    SpinEdit* Hogstautd = nullptr;  // highest accepted estimated odds
    Button* Button14 = nullptr;     // "Beräkna raderna"
    Button* Button16 = nullptr;     // "Info"
    Button* Button5 = nullptr;      // "Tillbaka"

    // ---- Handlers ----
    void LegstautdChange();
    void HogstautdChange();
    void Button14Click();
    void Button16Click();
    void Button5Click();
    void FormClose();

    // ---- Services for the row engine and the main window ----
    // The window lists no rows, so emptying the row lists only resets their counters.
    void ClearKeptRowsGrid();
    void ClearRemovedRowsGrid();
    // The window has no played-combinations table, no list of the system's
    // rows and no product panel: these have nothing to do.
    void ClearPlayedCombinations() {}
    void FillSystemRowsGrid() {}
    void ShowProductHighZeros() {}
    void ShowProductLowZeros() {}
    // The two edits set to an interval (each change runs its handler).
    void ShowPayoutInterval(int lowest, int highest);

private:
    AppContext& ctx_;
};

}  // namespace vindra
