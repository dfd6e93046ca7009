#pragma once
// The engine's view of the real windows while it runs: the goal grid of the
// main window painted, and the reduction's messages, labels and buttons in
// the reduction, main and coupon-filling windows.

#include "context/AppContext.h"
#include "model/EngineHost.h"

namespace vindra {

class TVindra;

class MainHost : public EngineHost {
public:
    MainHost(AppContext& ctx, TVindra& main) : ctx_(ctx), main_(main) {}

    void ShowMessage(const std::string& text) override;
    void ShowGoalLimitTexts(const GoalLimitTexts& texts) override;
    void ShowRowCountTexts(const std::string& oreduc, const std::string& system,
                           const std::string& ram) override;
    void PaintLetterCell(int team, int goal, int letter, bool marked) override;
    void PaintGoalCell(int team, int goal, int letter) override;
    void PaintGoalHeading(int team, int goal) override;

    // The reduction: the reduction window's counts, labels and cells, and the
    // coupon state it changes in the main and coupon-filling windows.
    void ShowReducedRowCount(int count) override;
    void ShowReductionStopped(bool shown) override;
    void ShowUnreducedRowCount(int count) override;
    void EnableRemoveReduction(bool enabled) override;
    void ClearReducedDistribution() override;
    void WriteReducedDistribution(const TeamGoalGrid<Integer>& percent) override;
    void ShowCouponCount(int count) override;
    void DisableCouponButtons(bool couponFillingToo) override;

private:
    AppContext& ctx_;
    TVindra& main_;
};

}  // namespace vindra
