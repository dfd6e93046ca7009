#pragma once
// The wait service: a pause on the spot, during which the program does
// nothing else (the GUI thread is blocked). Tests use a double that records
// the wait and returns at once.

#include <chrono>
#include <thread>

namespace vindra {

class Waiter {
public:
    virtual ~Waiter() = default;
    virtual void Wait(int milliseconds) = 0;
};

// Blocks the calling thread for the given time.
class BlockingWaiter : public Waiter {
public:
    void Wait(int milliseconds) override {
        if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

}  // namespace vindra
