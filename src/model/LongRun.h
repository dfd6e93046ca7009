#pragma once
// What a long algorithm (the reduction, the coupon build) needs of the
// platform while it runs: the busy state, the player's request to stop, and
// the program's random draws. The coordination layer implements it over the
// platform's long-work and random services; tests and benchmarks use the
// do-nothing default or a scripted double.

namespace vindra {

class LongRun {
public:
    virtual ~LongRun() = default;

    // The busy state for the length of a run: the hourglass shows and the
    // player's input waits, except the press that asks the run to stop. Use
    // it through LongRunScope.
    virtual void Begin() {}
    virtual void End() {}

    // Asked between steps: true once the player has pressed the left mouse
    // button in one of the program's windows. The press is taken and reaches
    // no control.
    virtual bool StopRequested() { return false; }

    // One draw of the program's random generator: a whole number in 0..n-1.
    virtual int Uniform(int /*n*/) { return 0; }
};

// The busy state for the lifetime of the scope: it ends on every way out of
// the run, an error included.
class LongRunScope {
public:
    explicit LongRunScope(LongRun& run) : run_(run) { run_.Begin(); }
    ~LongRunScope() { run_.End(); }
    LongRunScope(const LongRunScope&) = delete;
    LongRunScope& operator=(const LongRunScope&) = delete;

private:
    LongRun& run_;
};

}  // namespace vindra
