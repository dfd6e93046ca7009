#pragma once
// The real actions behind the windows: each flow that spans windows runs
// here over every window of the context, and what one window asks of another
// is passed on to that window's own method.

#include <memory>

#include "context/Actions.h"
#include "context/AppContext.h"

namespace vindra {

class Form;
class MainHost;
class PlatformLongRun;

class Coordinator : public WindowActions {
public:
    explicit Coordinator(AppContext& ctx);
    ~Coordinator() override;
    Coordinator(const Coordinator&) = delete;
    Coordinator& operator=(const Coordinator&) = delete;

    void BuildSystem() override;
    void ResetSystem() override;
    void SaveSystemFile() override;
    void LoadSystemFile() override;
    void FetchPublicDistribution() override;
    void ChooseDraw(int n) override;
    void BuildCoupons() override;
    void ReduceRows() override;
    void DropReduction() override;

    void Show(WindowId window) override;
    void ShowModal(WindowId window) override;
    std::optional<QPoint> WindowPosition(WindowId window) override;

    void MainWindowCreated(TVindra& main) override;
    void MainWindowDestroyed(TVindra& main) override;
    void ShowConditionCount(ConditionGroup group, int count) override;
    void ShowConditionsInUse(ConditionGroup group, bool inUse) override;
    void TickPayoutSwitch(bool ticked) override;
    void EnablePayoutSwitch(bool enabled) override;
    void ShowStake() override;
    void ShowGameNumber() override;
    HttpClient* MainWindowHttpClient() override;

    void DiscardRows() override;
    void ShowRowCountTexts(const RowCountTexts& texts) override;
    void ShowRowsDiscarded(const RowsDiscarded& discarded) override;
    void ShowMatchCountSwitch(const MatchCountSwitch& shown) override;
    void ShowRankChange(const RankChange& change) override;

private:
    Form* Window(WindowId window) const;

    AppContext& ctx_;
    std::unique_ptr<MainHost> host_;
    std::unique_ptr<PlatformLongRun> run_;
};

}  // namespace vindra
