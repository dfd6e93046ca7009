#pragma once
// The engine's view of the real windows while it runs: the goal grid of the
// main window painted, and what a reduction shows while it runs in the
// reduction and main windows.

#include "context/AppContext.h"
#include "model/EngineHost.h"

namespace vindra {

class TVindra;

class MainHost : public EngineHost {
public:
    MainHost(AppContext& ctx, TVindra& main) : ctx_(ctx), main_(main) {}

    void ShowMessage(const std::string& text) override;
    void PaintLetterCell(int team, int goal, int letter, bool marked) override;
    void PaintGoalCell(int team, int goal, int letter) override;
    void PaintGoalHeading(int team, int goal) override;

    // The reduction while it runs: the reduction window's count and stop
    // notice, and the main window's Knappkopior.
    void ShowReducedRowCount(int count) override;
    void ShowReductionStopped(bool shown) override;
    void DisableCopiesButton() override;

private:
    AppContext& ctx_;
    TVindra& main_;
};

}  // namespace vindra
