#pragma once
// Every window of the program made as at start, over scripted dialogs and a
// recording printer, for tests that drive the windows together.

#include <gtest/gtest.h>

#include <memory>

#include "app/Startup.h"
#include "model/SystemModel.h"
#include "support/TestDoubles.h"

namespace vindra::test {

struct AllWindows {
    std::unique_ptr<SystemModel> Model = CreateModel();
    FakeServices Fakes;
    ScriptedDialogs& Dialogs = Fakes.Dialogs;
    RecordingPrinter& Printer = Fakes.Printer;
    AppContext Ctx{*Model, Fakes.All};

    AllWindows() { CreateAllWindows(Ctx); }
    ~AllWindows() { DestroyAllWindows(Ctx); }
    AllWindows(const AllWindows&) = delete;
    AllWindows& operator=(const AllWindows&) = delete;
};

// A test suite whose tests share one set of windows, made once for the suite.
template <typename Suite>
struct SharedWindowsSuite : ::testing::Test {
    static inline AllWindows* all = nullptr;
    static void SetUpTestSuite() { all = new AllWindows; }
    static void TearDownTestSuite() {
        delete all;
        all = nullptr;
    }
};

}  // namespace vindra::test
