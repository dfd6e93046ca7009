#pragma once
// What a window asks of the program beyond itself: the flows that span
// several windows (building the system, resetting it, the system files, the
// draw choice, the public distribution, the coupons, the reduction), opening another window,
// and what it shows in the main window. The application gives the real
// implementation, which runs each flow over every window; the base class does
// nothing, for tests that make only some windows.

#include <QPoint>
#include <optional>
#include <vector>

#include "context/ConditionGroup.h"
#include "context/WindowList.h"

namespace vindra {

class HttpClient;
class TVindra;
// What the row engine returns (model/RowEngine.h).
struct RowCountTexts;
struct RowsDiscarded;
struct MatchCountSwitch;
struct RankStep;
using RankChange = std::vector<RankStep>;

// The windows another window opens, named as their places in the context.
enum class WindowId {
#define VINDRA_WINDOW_ID(Name, Class) Name,
    VINDRA_WINDOWS(VINDRA_WINDOW_ID)
#undef VINDRA_WINDOW_ID
};

class WindowActions {
public:
    virtual ~WindowActions() = default;

    // The one do-nothing instance every context starts with.
    static WindowActions& None();

    // ---- The flows that span windows ----
    // "Konstruera system" and every "Beräkna rader".
    virtual void BuildSystem() {}
    // The whole-system reset.
    virtual void ResetSystem() {}
    // "Spara systemet".
    virtual void SaveSystemFile() {}
    // "Hämta system": the result check of the system before forgotten, the
    // file loaded, then the odds window's kept-rows list filled.
    virtual void LoadSystemFile() {}
    // "Hämta kryssfördelningen".
    virtual void FetchPublicDistribution() {}
    // A click on row n of the draw programme.
    virtual void ChooseDraw(int /*n*/) {}
    // "Minska antalet kuponger".
    virtual void BuildCoupons() {}
    // "Reducera" and "Ta bort all reducering" of the reduction window.
    virtual void ReduceRows() {}
    virtual void DropReduction() {}

    // ---- Other windows ----
    virtual void Show(WindowId /*window*/) {}
    virtual void ShowModal(WindowId /*window*/) {}
    // Where the window's frame has its top left corner on the screen;
    // nothing when the window was not made.
    virtual std::optional<QPoint> WindowPosition(WindowId /*window*/) { return std::nullopt; }

    // ---- The main window ----
    // The main window was made (it gets the row engine's host) or is going.
    virtual void MainWindowCreated(TVindra& /*main*/) {}
    virtual void MainWindowDestroyed(TVindra& /*main*/) {}
    // A slot editor's number of active slots: the group's badge and switch.
    virtual void ShowConditionCount(ConditionGroup /*group*/, int /*count*/) {}
    // The switch of the digit, group or result conditions.
    virtual void ShowConditionsInUse(ConditionGroup /*group*/, bool /*inUse*/) {}
    // The payout switch CBPoeng.
    virtual void TickPayoutSwitch(bool /*ticked*/) {}
    virtual void EnablePayoutSwitch(bool /*enabled*/) {}
    // EInsats and EVindranr from the model.
    virtual void ShowStake() {}
    virtual void ShowGameNumber() {}
    // The main window's HTTPS client; null without a main window.
    virtual HttpClient* MainWindowHttpClient() { return nullptr; }

    // ---- What the row engine returns, shown over the windows ----
    // The rows discarded (ResetRows) and the displays that follow them.
    virtual void DiscardRows() {}
    // LOreduc, LSystem and LRam of the main window.
    virtual void ShowRowCountTexts(const RowCountTexts& /*texts*/) {}
    virtual void ShowRowsDiscarded(const RowsDiscarded& /*discarded*/) {}
    virtual void ShowMatchCountSwitch(const MatchCountSwitch& /*shown*/) {}
    virtual void ShowRankChange(const RankChange& /*change*/) {}
};

}  // namespace vindra
