// Times the pruned ComputeRows against the plain walk over RowPassesFilter on
// fully marked four-match systems, checks that both give the same rows, the
// same goal frequencies and the same public shares, and prints one line per
// case. Exits non-zero when any case differs.
//
// With --gbench the fast computation of every case is also timed by Google
// Benchmark (other --benchmark_* flags are passed on).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/RowEngine.h"

using namespace vindra;

namespace {

struct BenchCase {
    std::string Name;
    std::function<void(SystemModel&)> Setup;
};

void MarkEverything(SystemModel& m) {
    // Rank letters by goal: 0-2 A, 3-4 B, 5-6 C, 7-F D.
    static const int letter[11] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4};
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) m.GoalMarks[t][g] = static_cast<Byte>(letter[g]);
}

// A plausible public distribution: low scores are popular, and the two teams
// of a match lean different ways.
void SetDistribution(SystemModel& m) {
    static const int homeShares[11] = {14, 24, 23, 15, 9, 5, 3, 2, 2, 1, 2};
    static const int awayShares[11] = {22, 28, 21, 12, 7, 4, 2, 1, 1, 1, 1};
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g)
            m.PublicDistribution[t][g] = static_cast<Byte>(t % 2 == 1 ? homeShares[g] : awayShares[g]);
    m.DistributionFetched = 1;
}

std::vector<BenchCase> Cases() {
    std::vector<BenchCase> cases;
    cases.push_back({"sjutal", [](SystemModel& m) {
                         MarkEverything(m);
                         m.DigitPatterns[sjutal] = 1;
                         m.Switches.Digit = true;
                     }});
    cases.push_back({"mixed", [](SystemModel& m) {
                         MarkEverything(m);
                         SetDistribution(m);
                         // Team condition: at least four teams score 0 to 2, at
                         // most 24 goals in all, spread at most 6.
                         m.TeamConditionActive[1] = 1;
                         for (int t = 1; t <= TeamCount; ++t) m.TeamConditionTeams[1][t] = 1;
                         m.TeamConditionGoalsMin[1] = 0;
                         m.TeamConditionGoalsMax[1] = 2;
                         for (int n = 0; n <= 3; ++n) m.TeamConditionCounts[1][n] = 1;
                         m.TeamConditionTotalMax[1] = 24;
                         m.TeamConditionSpreadMax[1] = 6;
                         // Match condition: at least two matches with 1 to 4 goals,
                         // and not every match within one goal.
                         m.MatchConditionActive[1] = 1;
                         for (int mm = 1; mm <= MaxMatches; ++mm) m.MatchConditionMatches[1][mm] = 1;
                         m.MatchConditionGoalsMin[1] = 1;
                         m.MatchConditionGoalsMax[1] = 4;
                         m.MatchConditionGoalsCounts[1][0] = 1;
                         m.MatchConditionGoalsCounts[1][1] = 1;
                         m.MatchConditionDiffMax[1] = 1;
                         m.MatchConditionDiffCounts[1][4] = 1;
                         // Group condition: one to three home wins.
                         for (int mm = 1; mm <= MaxMatches; ++mm) m.GroupSignMarks[mm][1] = 1;
                         m.GroupSignCountAllowed[0] = 0;
                         m.GroupSignCountAllowed[4] = 0;
                         // Letter group: two to five teams on an A goal.
                         m.LetterConditionActive[1] = 1;
                         for (int t = 1; t <= TeamCount; ++t) m.LetterConditionMarks[1][t][LetterA] = 1;
                         for (int n : {0, 1, 6, 7, 8}) m.LetterConditionCounts[1][n] = 1;
                         // Per-match result: some match ends with both teams on 0 to 2.
                         for (int mm = 1; mm <= MaxMatches; ++mm)
                             for (int h = 0; h <= 2; ++h)
                                 for (int a = 0; a <= 2; ++a) m.PerMatchResultMarks[mm][1][ResultCodeOf(h, a)] = 1;
                         m.PerMatchResultCounts[1][0] = 1;
                         // Any-match result: no match ends 0 - 0 or 1 - 1 more than once.
                         m.AnyMatchResultMarks[1][ResultCodeOf(0, 0)] = 1;
                         m.AnyMatchResultMarks[1][ResultCodeOf(1, 1)] = 1;
                         for (int n = 2; n <= 4; ++n) m.AnyMatchResultCounts[1][n] = 1;
                         // Payout interval.
                         m.PayoutMin = 20000;
                         m.PayoutMax = 1500000;
                         m.Switches.Team = m.Switches.Match = m.Switches.Group = true;
                         m.Switches.Letter = m.Switches.Result = m.Switches.Payout = true;
                     }});
    cases.push_back({"goal-window", [](SystemModel& m) {
                         MarkEverything(m);
                         m.LimitTexts = GoalLimitTexts{"0", "6", "0", "40", "0", "40"};
                     }});
    return cases;
}

struct Outcome {
    std::vector<Row> Rows;
    TeamGoalGrid<Integer> Frequency{};
    TeamGoalGrid<Byte> Shares{};
    double Milliseconds = 0;
};

Outcome RunOnce(const BenchCase& c, bool fast) {
    auto m = CreateModel();
    c.Setup(*m);
    const auto start = std::chrono::steady_clock::now();
    if (fast)
        ComputeRows(*m);
    else
        ComputeRowsByWalk(*m);
    const auto stop = std::chrono::steady_clock::now();
    Outcome o;
    o.Milliseconds = std::chrono::duration<double, std::milli>(stop - start).count();
    o.Rows.assign(m->Rows.begin() + 1, m->Rows.begin() + 1 + m->RowCount);
    o.Frequency = m->GoalFrequency;
    o.Shares = m->PublicDistribution;
    return o;
}

void RegisterGoogleBenchmarks() {
    for (const BenchCase& c : Cases()) {
        benchmark::RegisterBenchmark(("ComputeRows/" + c.Name).c_str(), [c](benchmark::State& state) {
            auto m = CreateModel();
            c.Setup(*m);
            for (auto _ : state) {
                ComputeRows(*m);
                benchmark::DoNotOptimize(m->RowCount);
            }
        })->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool gbench = false;
    std::vector<char*> passOn{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gbench") == 0)
            gbench = true;
        else
            passOn.push_back(argv[i]);
    }

    bool allSame = true;
    for (const BenchCase& c : Cases()) {
        const Outcome fast = RunOnce(c, true);
        const Outcome walk = RunOnce(c, false);
        const bool same = fast.Rows == walk.Rows && fast.Frequency == walk.Frequency && fast.Shares == walk.Shares;
        std::printf("case %s: rows %zu, fast %.1f ms, walk %.1f ms, speedup %.1f\n", c.Name.c_str(), fast.Rows.size(),
                    fast.Milliseconds, walk.Milliseconds,
                    walk.Milliseconds / (fast.Milliseconds > 0 ? fast.Milliseconds : 1e-3));
        if (!same) {
            std::printf("case %s: the fast and the plain computation differ (fast %zu rows, walk %zu rows)\n",
                        c.Name.c_str(), fast.Rows.size(), walk.Rows.size());
            allSame = false;
        }
        std::fflush(stdout);
    }

    if (gbench) {
        int n = static_cast<int>(passOn.size());
        benchmark::Initialize(&n, passOn.data());
        RegisterGoogleBenchmarks();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return allSame ? 0 : 1;
}
