#pragma once
// Every window of the program made as at start, over scripted dialogs and a
// recording printer, for tests that drive the windows together.

#include <memory>

#include "app/Startup.h"
#include "model/SystemModel.h"
#include "support/TestDoubles.h"

namespace vindra::test {

struct AllWindows {
    std::unique_ptr<SystemModel> Model = CreateModel();
    ScriptedDialogs Dialogs;
    RecordingPrinter Printer;
    AppContext Ctx{*Model, Dialogs, Printer};

    AllWindows() { CreateAllWindows(Ctx); }
    ~AllWindows() { DestroyAllWindows(Ctx); }
    AllWindows(const AllWindows&) = delete;
    AllWindows& operator=(const AllWindows&) = delete;
};

}  // namespace vindra::test
