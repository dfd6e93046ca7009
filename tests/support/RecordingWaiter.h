#pragma once
// The test double of the wait service: records every wait, returns at once,
// and can run a check at the moment of the wait.

#include <functional>
#include <vector>

#include "platform/Wait.h"

namespace vindra::test {

class RecordingWaiter : public Waiter {
public:
    std::vector<int> Waits;  // milliseconds of every wait, in order
    std::function<void()> During;
    void Wait(int milliseconds) override {
        Waits.push_back(milliseconds);
        if (During) During();
    }
};

}  // namespace vindra::test
