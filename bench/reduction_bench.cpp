// Times the varying reduction on fully marked four-match systems with equal
// points on every goal, and prints one line per case. The first case also
// runs the literal reduction with the same seed; the program exits non-zero
// when the two keep different rows or the fast run is less than 50 times
// quicker.

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "model/RowEngine.h"
#include "reduction/core/Reduction.h"

using namespace vindra;

namespace {

// Draws from a seeded generator; no click ever comes.
class BenchRun : public LongRun {
public:
    explicit BenchRun(unsigned seed) : generator_(seed) {}
    int Uniform(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }

private:
    std::mt19937 generator_;
};

struct BenchCase {
    std::string Name;
    int Marks[8];  // goals 0 .. Marks[t] - 1 marked for team t + 1
    int Target;
    bool Literal;  // also run the literal reduction and compare
};

struct Outcome {
    ReductionResult Result = ReductionResult::Reduced;
    std::vector<Row> Rows;
    double Milliseconds = 0;
};

Outcome RunOnce(const BenchCase& c, bool literal, unsigned seed) {
    auto m = CreateModel();
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g < c.Marks[t - 1]; ++g) {
            m->GoalMarks[t][g] = LetterA;
            m->ReductionPoints[t][g] = 10;
        }
    EngineHost host;
    BenchRun run(seed);
    ComputeRows(*m);

    const auto start = std::chrono::steady_clock::now();
    Outcome o;
    const ReductionRun r =
        literal ? ReduceVaryingLiteral(*m, host, run, c.Target) : ReduceVarying(*m, host, run, c.Target);
    const auto stop = std::chrono::steady_clock::now();
    o.Result = r.Result;
    o.Milliseconds = std::chrono::duration<double, std::milli>(stop - start).count();
    o.Rows.assign(m->ReducedRows.begin() + 1, m->ReducedRows.begin() + 1 + m->ReducedRowCount);
    return o;
}

}  // namespace

int main() {
    const BenchCase cases[] = {
        {"varying-16k", {5, 5, 5, 4, 4, 2, 2, 2}, 15000, true},
        {"varying-160k", {5, 5, 5, 5, 4, 4, 4, 4}, 150000, false},
    };
    const unsigned seed = 20240611;
    bool ok = true;
    for (const BenchCase& c : cases) {
        const Outcome fast = RunOnce(c, false, seed);
        if (fast.Result != ReductionResult::Reduced || static_cast<int>(fast.Rows.size()) != c.Target) {
            std::printf("case %s: the run ended with %zu rows, not the target %d\n", c.Name.c_str(), fast.Rows.size(),
                        c.Target);
            ok = false;
        }
        if (!c.Literal) {
            std::printf("case %s: rows %zu, ms %.1f\n", c.Name.c_str(), fast.Rows.size(), fast.Milliseconds);
            std::fflush(stdout);
            continue;
        }
        const Outcome literal = RunOnce(c, true, seed);
        const double speedup = literal.Milliseconds / (fast.Milliseconds > 0 ? fast.Milliseconds : 1e-3);
        std::printf("case %s: rows %zu, ms %.1f, literal ms %.1f, speedup %.1f\n", c.Name.c_str(), fast.Rows.size(),
                    fast.Milliseconds, literal.Milliseconds, speedup);
        if (fast.Rows != literal.Rows || fast.Result != literal.Result) {
            std::printf("case %s: the fast and the literal reduction differ (fast %zu rows, literal %zu rows)\n",
                        c.Name.c_str(), fast.Rows.size(), literal.Rows.size());
            ok = false;
        }
        if (speedup < 50) {
            std::printf("case %s: speedup %.1f is below 50\n", c.Name.c_str(), speedup);
            ok = false;
        }
        std::fflush(stdout);
    }
    return ok ? 0 : 1;
}
