#include "coordination/PlatformLongRun.h"

namespace vindra {

// The long-work state shows the hourglass and makes a left click stop the
// run. A second Begin while busy, or an End while not, changes nothing.
void PlatformLongRun::Begin() {
    if (busy_) return;
    busy_ = true;
    work_.Begin();
}

void PlatformLongRun::End() {
    if (!busy_) return;
    busy_ = false;
    work_.End();
}

bool PlatformLongRun::StopRequested() { return work_.LeftButtonPressed(); }

int PlatformLongRun::Uniform(int n) { return random_.Uniform(n); }

}  // namespace vindra
