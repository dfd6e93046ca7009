#pragma once
// A recording host and run for the reduction: scripted random draws (then,
// if asked, a seeded generator), a click at chosen click checks, and a record
// of every reduction-window write and of the busy state.

#include <deque>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "model/LongRun.h"
#include "model/RecordingHost.h"

namespace vindra::testing {

class ReductionHost : public RecordingHost, public LongRun {
public:
    // Scripted input.
    std::deque<int> Draws;      // served first, in order
    bool RandomAfterScript = false;
    std::mt19937 Generator{1};
    std::set<int> ClicksAt;     // click check numbers (from 1) that find a press

    // A run that keeps drawing past this many draws has gone wrong: the test
    // fails instead of hanging.
    int DrawCap = 5'000'000;

    // Counters and records.
    int DrawsMade = 0;
    std::vector<int> DrawSizes;  // the n of every draw, in order
    int ChecksMade = 0;
    std::vector<int> ReducedCounts;       // LKRader
    std::vector<bool> StoppedShown;       // LAvbr
    std::vector<bool> BusyCursor;
    std::vector<int> UnreducedCounts;     // LAntalRader
    std::vector<bool> RemoveEnabled;      // Button1
    int DistributionClears = 0;
    std::vector<TeamGoalGrid<Integer>> DistributionWrites;
    std::vector<int> CouponCounts;        // LAntalkuponger
    std::vector<bool> CouponButtonsDisabled;  // the flag: coupon filling too

    int Uniform(int n) override {
        if (++DrawsMade > DrawCap) throw std::runtime_error("the run drew more than its cap");
        DrawSizes.push_back(n);
        if (!Draws.empty()) {
            const int r = Draws.front();
            Draws.pop_front();
            return r;
        }
        if (!RandomAfterScript) throw std::runtime_error("the scripted draws ran out");
        return std::uniform_int_distribution<int>(0, n - 1)(Generator);
    }
    bool StopRequested() override { return ClicksAt.count(++ChecksMade) != 0; }
    void Begin() override { BusyCursor.push_back(true); }
    void End() override { BusyCursor.push_back(false); }

    void ShowReducedRowCount(int count) override { ReducedCounts.push_back(count); }
    void ShowReductionStopped(bool shown) override { StoppedShown.push_back(shown); }
    void ShowUnreducedRowCount(int count) override { UnreducedCounts.push_back(count); }
    void EnableRemoveReduction(bool enabled) override { RemoveEnabled.push_back(enabled); }
    void ClearReducedDistribution() override { ++DistributionClears; }
    void WriteReducedDistribution(const TeamGoalGrid<Integer>& percent) override {
        DistributionWrites.push_back(percent);
    }
    void ShowCouponCount(int count) override { CouponCounts.push_back(count); }
    void DisableCouponButtons(bool couponFillingToo) override { CouponButtonsDisabled.push_back(couponFillingToo); }

    std::string LastSystemCount() const { return CountTexts.empty() ? "" : CountTexts.back()[1]; }
};

}  // namespace vindra::testing
