// Times the coupon builder on three large row sets and compares it with the
// record-by-record build, and both with the tests' second builder (which
// shares no code with them), on the first 10,000 rows of two of them. Prints
// one line per case; exits non-zero when the builds give different records.
//
//   nomerge  four matches, every goal marked, total goals 40 exactly: the
//            200,000 rows of the cap, no two of which merge
//   product  five teams on every goal and three on one: 161,051 rows, one coupon
//   half     a random half of that product, as a reduced set
//
// With --gbench the fast build of every case is also timed by Google
// Benchmark (other --benchmark_* flags are passed on).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/RowEngine.h"
#include "printing/core/CouponBuilder.h"
#include "support/CouponReference.h"

using namespace vindra;

namespace {

struct BenchCase {
    std::string Name;
    std::function<void(SystemModel&, LongRun&)> Setup;
};

void MarkGoals(SystemModel& m, int team, int upTo) {
    for (int g = 0; g <= GoalF; ++g) m.GoalMarks[team][g] = g <= upTo ? LetterA : NoLetter;
}

void NoMerge(SystemModel& m, LongRun& /*run*/) {
    for (int t = 1; t <= TeamCount; ++t) MarkGoals(m, t, 10);
    m.TotalGoalsMin = m.TotalGoalsMax = 40;
    ComputeRows(m);
}

void Product(SystemModel& m, LongRun& /*run*/) {
    for (int t = 1; t <= TeamCount; ++t) MarkGoals(m, t, t <= 5 ? 10 : 0);
    ComputeRows(m);
}

void Half(SystemModel& m, LongRun& run) {
    Product(m, run);
    std::mt19937 rng(161051);
    std::vector<int> picked(static_cast<std::size_t>(m.RowCount));
    for (int r = 1; r <= m.RowCount; ++r) picked[static_cast<std::size_t>(r - 1)] = r;
    std::shuffle(picked.begin(), picked.end(), rng);
    picked.resize(picked.size() / 2);
    std::sort(picked.begin(), picked.end());
    m.ReducedRowCount = 0;
    for (int r : picked) m.ReducedRows[++m.ReducedRowCount] = m.Rows[r];
    m.RowsReduced = 1;
}

std::vector<BenchCase> Cases() { return {{"nomerge", NoMerge}, {"product", Product}, {"half", Half}}; }

int CurrentCount(const SystemModel& m) { return m.RowsReduced == 1 ? m.ReducedRowCount : m.RowCount; }

void KeepFirstRows(SystemModel& m, int n) {
    if (m.RowsReduced == 1)
        m.ReducedRowCount = std::min(m.ReducedRowCount, n);
    else
        m.RowCount = std::min(m.RowCount, n);
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The fast build, best of three.
double TimeFast(SystemModel& m, LongRun& run, CouponBuildResult& result) {
    double best = 0;
    for (int k = 0; k < 3; ++k) {
        const double ms = Milliseconds([&] { result = BuildCouponsCore(m, run); });
        best = k == 0 ? ms : std::min(best, ms);
    }
    return best;
}

std::vector<CouponRecord> Built(const SystemModel& m) {
    return {m.Coupons.begin() + 1, m.Coupons.begin() + 1 + m.CouponCount};
}

// The first record number at which the two builds differ, 0 when none.
int FirstDifference(const std::vector<CouponRecord>& a, const std::vector<CouponRecord>& b) {
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= a.size() || i >= b.size()) return static_cast<int>(i) + 1;
        if (a[i].Active != b[i].Active || !(a[i].TeamMask == b[i].TeamMask) || a[i].RowsCovered != b[i].RowsCovered)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

void RegisterGoogleBenchmarks() {
    for (const BenchCase& c : Cases()) {
        benchmark::RegisterBenchmark(("BuildCoupons/" + c.Name).c_str(), [c](benchmark::State& state) {
            auto m = CreateModel();
            LongRun run;
            c.Setup(*m, run);
            for (auto _ : state) {
                BuildCouponsCore(*m, run);
                benchmark::DoNotOptimize(m->CouponCount);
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

    auto model = CreateModel();
    LongRun run;  // never clicks
    bool allSame = true;

    for (const BenchCase& c : Cases()) {
        SystemModel& m = *model;
        InitializeVariables(m);
        c.Setup(m, run);
        CouponBuildResult result;
        const double ms = TimeFast(m, run, result);
        std::printf("case coupons-%s: rows %d, coupons %d, ms %.1f\n", c.Name.c_str(), CurrentCount(m), result.Count,
                    ms);
        std::fflush(stdout);
    }

    for (const BenchCase& c : Cases()) {
        if (c.Name == "product") continue;
        SystemModel& m = *model;
        InitializeVariables(m);
        c.Setup(m, run);
        KeepFirstRows(m, 10000);
        const std::string name = c.Name + "-10000";

        CouponBuildResult literal;
        const double literalMs = Milliseconds([&] { literal = BuildCouponsLiteral(m, run); });
        const std::vector<CouponRecord> expected = Built(m);
        CouponBuildResult fast;
        const double fastMs = TimeFast(m, run, fast);
        const bool asReference = test::BuiltCoupons(m) == test::ReferenceCoupons(m);
        const int differs = fast.Count != literal.Count ? 1 : FirstDifference(Built(m), expected);
        const double speedup = literalMs / std::max(fastMs, 1e-3);
        std::printf("case coupons-%s: rows %d, coupons %d, ms %.1f, literal ms %.1f, speedup %.0f, %s\n", name.c_str(),
                    CurrentCount(m), fast.Count, fastMs, literalMs, speedup,
                    differs == 0 ? "identical records" : "RECORDS DIFFER");
        if (!asReference) {
            std::printf("case coupons-%s: RECORDS DIFFER from the second builder\n", name.c_str());
            allSame = false;
        }
        if (differs != 0) {
            std::printf("case coupons-%s: fast %d coupons, literal %d, first difference at record %d\n", name.c_str(),
                        fast.Count, literal.Count, differs);
            allSame = false;
        }
        if (speedup < 50) std::printf("case coupons-%s: speedup below 50\n", name.c_str());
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
