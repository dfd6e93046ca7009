#pragma once
// The long algorithms' run over the platform: the long-work service for the
// hourglass, the held input and the left-button stop, and the program's
// random generator for the draws.

#include "model/LongRun.h"
#include "platform/Services.h"

namespace vindra {

class PlatformLongRun : public LongRun {
public:
    explicit PlatformLongRun(PlatformServices& services) : work_(services.Work), random_(services.Rand) {}

    void Begin() override;
    void End() override;
    bool StopRequested() override;
    int Uniform(int n) override;

private:
    LongWork& work_;
    Random& random_;
    bool busy_ = false;
};

}  // namespace vindra
