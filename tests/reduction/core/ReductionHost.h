#pragma once
// A recording host and run for the reduction: scripted random draws (then,
// if asked, a seeded generator), a click at chosen click checks, and a record
// of every reduction-window write and of the busy state. The reduction's
// routines are run through helpers that record what they return the way
// the windows show it.

#include <deque>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "model/LongRun.h"
#include "model/RecordingHost.h"
#include "reduction/core/Reduction.h"

namespace vindra::testing {

class ReductionHost : public RecordingHost, public LongRun {
public:
    // Scripted input.
    std::deque<int> Draws;  // served first, in order
    bool RandomAfterScript = false;
    std::mt19937 Generator{1};
    std::set<int> ClicksAt;  // click check numbers (from 1) that find a press

    // A run that keeps drawing past this many draws has gone wrong: the test
    // fails instead of hanging.
    int DrawCap = 5'000'000;

    // Counters and records.
    int DrawsMade = 0;
    std::vector<int> DrawSizes;  // the n of every draw, in order
    int ChecksMade = 0;
    std::vector<int> ReducedCounts;  // LKRader
    std::vector<bool> StoppedShown;  // LAvbr
    std::vector<bool> BusyCursor;
    std::vector<int> UnreducedCounts;  // LAntalRader
    std::vector<bool> RemoveEnabled;   // Button1
    int DistributionClears = 0;
    std::vector<TeamGoalGrid<Integer>> DistributionWrites;
    std::vector<int> CouponCounts;            // LAntalkuponger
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
    void DisableCopiesButton() override { CouponButtonsDisabled.push_back(false); }

    std::string LastSystemCount() const { return CountTexts.empty() ? "" : CountTexts.back()[1]; }
};

// ---- What the routines return, recorded as the windows show it ----
inline void Record(ReductionHost& h, const ReductionRun& r, const SystemModel& m) {
    for (const std::string& text : r.Messages) h.Messages.push_back(text);
    if (r.LimitTextsTaken) h.WrittenLimits.push_back(*m.LimitTexts);
    if (r.Counts) Record(h, *r.Counts);
    if (!r.Kept) return;
    h.RemoveEnabled.push_back(true);
    ++h.DistributionClears;
    h.DistributionWrites.push_back(r.Kept->Percent);
    Record(h, r.Kept->Counts);
    h.CouponCounts.push_back(r.Kept->CouponCount);
    h.UnreducedCounts.push_back(r.Kept->RowCount);
    h.CouponButtonsDisabled.push_back(true);
}
inline void Record(ReductionHost& h, const ReductionRemoved& r) {
    Record(h, r.Counts);
    h.UnreducedCounts.push_back(r.RowCount);
    h.CouponCounts.push_back(r.CouponCount);
    h.ReducedCounts.push_back(0);
    ++h.DistributionClears;
    h.RemoveEnabled.push_back(false);
    h.CouponButtonsDisabled.push_back(true);
}

inline ReductionResult RunReduction(SystemModel& m, ReductionHost& h, LongRun& run, ReductionMethod method) {
    const ReductionRun r = vindra::RunReduction(m, h, run, method);
    Record(h, r, m);
    return r.Result;
}
inline ReductionResult ReduceVarying(SystemModel& m, ReductionHost& h, LongRun& run, int target) {
    const ReductionRun r = vindra::ReduceVarying(m, h, run, target);
    Record(h, r, m);
    return r.Result;
}
inline ReductionResult ReduceVaryingLiteral(SystemModel& m, ReductionHost& h, LongRun& run, int target) {
    const ReductionRun r = vindra::ReduceVaryingLiteral(m, h, run, target);
    Record(h, r, m);
    return r.Result;
}
inline void RemoveAllReduction(SystemModel& m, ReductionHost& h) { Record(h, vindra::RemoveAllReduction(m)); }

}  // namespace vindra::testing
