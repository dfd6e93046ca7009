#pragma once
// The one application context: the model, the platform services, the
// actions that span windows and every window of the program. Windows reach
// the model and the services through it, and the other windows only through
// its actions.

#include <memory>
#include <string>

#include "context/Actions.h"
#include "context/WindowList.h"
#include "platform/Services.h"

namespace vindra {

struct SystemModel;
class EngineHost;
class LongRun;
class HttpClientFactory;
class OperatorSettings;

// The program folder of the model (UTF-8, with its trailing separator).
std::string ProgramFolderOf(const SystemModel& m);

// The operator services' settings of the model's program folder.
std::shared_ptr<OperatorSettings> MakeOperatorSettings(const SystemModel& m);

// The window classes, each declared in its window folder.
#define VINDRA_DECLARE_WINDOW_CLASS(Name, Class) class Class;
VINDRA_WINDOWS(VINDRA_DECLARE_WINDOW_CLASS)
#undef VINDRA_DECLARE_WINDOW_CLASS

// The start-up's hold on the windows (app/Startup.cpp).
struct ProgramWindows;

struct AppContext {
    SystemModel& Model;
    PlatformServices Services;
    Dialogs& Dlg = Services.Dlg;  // the two services every window uses
    Printer& Prn = Services.Prn;
    EngineHost* Host = nullptr;  // set once the main window exists
    LongRun* Run = nullptr;      // the long algorithms' busy state, stop and draws; set with Host
    // What spans windows; does nothing until the application sets its own.
    WindowActions* Actions = &WindowActions::None();
    std::shared_ptr<WindowActions> ActionsOwner{};  // when the start-up made them
    // The operator services' settings, from vindra.ini in the program
    // folder, read when a request first needs them. Only the files that use
    // them include their header.
    std::shared_ptr<OperatorSettings> SettingsOwner = MakeOperatorSettings(Model);
    OperatorSettings& Settings = *SettingsOwner;
    // Makes each window's HTTPS client. CreateAllWindows gives the real one
    // (its extra trusted roots from Settings) unless one was given before.
    std::shared_ptr<HttpClientFactory> Http{};

    // The windows, in the order they are created at start; set by the
    // start-up, which owns them (WindowsOwner) from start to exit.
#define VINDRA_WINDOW_MEMBER(Name, Class) Class* Name = nullptr;
    VINDRA_WINDOWS(VINDRA_WINDOW_MEMBER)
#undef VINDRA_WINDOW_MEMBER
    std::shared_ptr<ProgramWindows> WindowsOwner{};
};

}  // namespace vindra
