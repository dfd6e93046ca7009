#pragma once
// Start-up: every window created once, in the fixed order, main window first.

#include <functional>

#include "context/AppContext.h"

namespace vindra {

class Form;

// Creates the forty windows of the program in their start-up order
// (context/WindowList.h), owns them until DestroyAllWindows and sets the
// context's members to them, with the coordinator that runs the flows
// between them unless the context has actions already. The main window sets
// the program folder and seeds the random generator while it is created.
// created, when given, is told of each window right after it was made.
void CreateAllWindows(AppContext& ctx, const std::function<void(Form&)>& created = {});

// Destroys the windows, last created first, and clears the context's
// references to them.
void DestroyAllWindows(AppContext& ctx);

// Runs the whole program: the model, the windows and the message loop,
// until the main window is closed or a signal asks the process to end
// (SIGTERM, SIGINT, SIGHUP; EndOnSignals). Then the windows go and the
// browser addresses still waiting for their turn are opened. started, when
// given, is told of the context once the main window is shown, before the
// loop runs (the start-up tests' probe drives the program through it).
int ProgramMain(int argc, char** argv, const std::function<void(AppContext&)>& started = {});

}  // namespace vindra
