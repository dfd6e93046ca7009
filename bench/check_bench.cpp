// Times the result check of a four-match system at the score 0-0 in every
// match with no lock, where every row can still win and all of them are
// ordered: the check with the first eleven exchange passes against the check
// with the complete exchange sort. Prints one line per case and exits
// non-zero when the two leave different rows on places 1 to 11.
//
// With --gbench the fast check is also timed by Google Benchmark (other
// --benchmark_* flags are passed on).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "operator/core/ResultCheck.h"

using namespace vindra;

namespace {

// count distinct rows of four matches with 0 to 6 goals per team, in
// ascending row-key order, as a computed system stores them. Goal sums pile
// up around the middle, so distances tie often.
void FillRows(SystemModel& m, int count) {
    std::mt19937 random(20240611);
    std::vector<int> keys;
    const int space = 7 * 7 * 7 * 7 * 7 * 7 * 7 * 7;
    while (static_cast<int>(keys.size()) < count) {
        while (static_cast<int>(keys.size()) < count) keys.push_back(static_cast<int>(random() % space));
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    }
    m.MatchCount = 4;
    m.RowsReduced = 0;
    m.RowCount = count;
    for (int i = 1; i <= count; ++i) {
        int key = keys[static_cast<std::size_t>(i - 1)];
        for (int t = 8; t >= 1; --t, key /= 7) m.Rows[i][t] = static_cast<Byte>(key % 7);
    }
}

struct Outcome {
    std::vector<Integer> Places;  // places 1..11
    Integer AliveCount = 0;
    double Milliseconds = 0;
};

Outcome RunCheckOnce(const SystemModel& m, ResultCheckState& s, bool fast) {
    const MatchLocks noLocks{};
    s.CheckScore = Table<Byte, 1, 8>{};
    const auto start = std::chrono::steady_clock::now();
    CheckRows(m, noLocks, s);
    if (fast)
        OrderAliveRows(s);
    else
        OrderAliveRowsFully(s);
    const auto stop = std::chrono::steady_clock::now();
    Outcome o;
    o.Milliseconds = std::chrono::duration<double, std::milli>(stop - start).count();
    o.AliveCount = s.AliveRowCount;
    const int places = std::min<int>(s.AliveRowCount, CheckPlacesRead);
    o.Places.assign(s.AliveRows.begin(), s.AliveRows.begin() + places);
    return o;
}

// The fastest of a few runs, so one scheduling hiccup does not count.
Outcome RunFast(const SystemModel& m, ResultCheckState& s) {
    Outcome best = RunCheckOnce(m, s, true);
    for (int i = 0; i < 9; ++i) {
        Outcome o = RunCheckOnce(m, s, true);
        if (o.Milliseconds < best.Milliseconds) best = o;
    }
    return best;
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

    auto model = CreateModel();
    auto state = CreateResultCheckState();
    bool same = true;

    FillRows(*model, 20000);
    const Outcome fast = RunFast(*model, *state);
    const Outcome plain = RunCheckOnce(*model, *state, false);
    std::printf("case check-20k: rows %d, fast %.3f ms, plain %.1f ms, speedup %.0f\n", model->RowCount,
                fast.Milliseconds, plain.Milliseconds,
                plain.Milliseconds / (fast.Milliseconds > 0 ? fast.Milliseconds : 1e-3));
    if (fast.Places != plain.Places || fast.AliveCount != plain.AliveCount) {
        std::printf("case check-20k: the fast and the complete ordering differ on places 1 to 11\n");
        same = false;
    }
    std::fflush(stdout);

    FillRows(*model, 200000);
    const Outcome large = RunFast(*model, *state);
    std::printf("case check-200k: rows %d, fast %.3f ms\n", model->RowCount, large.Milliseconds);
    std::fflush(stdout);

    if (gbench) {
        int n = static_cast<int>(passOn.size());
        benchmark::Initialize(&n, passOn.data());
        for (int rows : {20000, 200000}) {
            benchmark::RegisterBenchmark(("ResultCheck/" + std::to_string(rows)).c_str(), [rows](benchmark::State& st) {
                auto m = CreateModel();
                auto s = CreateResultCheckState();
                FillRows(*m, rows);
                const MatchLocks noLocks{};
                for (auto _ : st) {
                    CheckRows(*m, noLocks, *s);
                    OrderAliveRows(*s);
                    benchmark::DoNotOptimize(s->AliveRows[1]);
                }
            })->Unit(benchmark::kMillisecond);
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return same ? 0 : 1;
}
