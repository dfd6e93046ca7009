#pragma once
// Start-up: every window created once, in the fixed order, main window first.

#include "app/AppContext.h"

namespace vindra {

// Creates the forty windows of the program in their start-up order and
// stores them in the context. The main window sets the program folder and
// seeds the random generator while it is created.
void CreateAllWindows(AppContext& ctx);

// Runs the whole program: the model, the windows and the message loop.
int ProgramMain(int argc, char** argv);

}  // namespace vindra
