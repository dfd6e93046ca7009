#include "app/Startup.h"

#include <memory>
#include <type_traits>

#include "coordination/Coordinator.h"
#include "coordination/WindowClasses.h"
#include "model/OperatorSettings.h"
#include "model/SystemModel.h"
#include "platform/Application.h"
#include "platform/HttpClient.h"
#include "platform/QtBrowser.h"
#include "platform/QtServices.h"

namespace vindra {

namespace {
// The title of the program's message boxes.
const QString ProgramTitle = QStringLiteral("Kavett Vindra");

// The main window owns the task-bar button: every other window is owned by
// it, so it has no button of its own and stays in front of the main window.
void OwnByMainWindow(Form& window, Form& main) { window.SetOwner(&main); }

// Makes one window: its owner keeps it, the context knows it by its place.
template <typename Window>
void MakeWindow(AppContext& ctx, std::unique_ptr<Window>& owner, Window*& slot,
                const std::function<void(Form&)>& created) {
    owner = std::make_unique<Window>(ctx);
    slot = owner.get();
    // The main window comes first and makes itself the main form while it
    // is created; the others centre on it.
    if constexpr (!std::is_same_v<Window, TVindra>) OwnByMainWindow(*slot, *ctx.Vindra);
    if (created) created(*slot);
}
}  // namespace

// Every window, owned here from start to exit. The members go in the reverse
// order of their making, so the main window is destroyed last, after every
// window it owns; the context lets go of them all before the first goes.
struct ProgramWindows {
    explicit ProgramWindows(AppContext& c) : ctx(c) {}
    ~ProgramWindows() {
#define VINDRA_FORGET_WINDOW(Name, Class) ctx.Name = nullptr;
        VINDRA_WINDOWS(VINDRA_FORGET_WINDOW)
#undef VINDRA_FORGET_WINDOW
    }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    AppContext& ctx;
#define VINDRA_OWN_WINDOW(Name, Class) std::unique_ptr<Class> Name;
    VINDRA_WINDOWS(VINDRA_OWN_WINDOW)
#undef VINDRA_OWN_WINDOW
};

void CreateAllWindows(AppContext& ctx, const std::function<void(Form&)>& created) {
    // The flows that span windows run over these windows, unless the
    // context was given actions of its own.
    if (ctx.Actions == &WindowActions::None()) {
        ctx.ActionsOwner = std::make_shared<Coordinator>(ctx);
        ctx.Actions = ctx.ActionsOwner.get();
    }
    // The windows take their HTTPS clients while they are made.
    if (!ctx.Http)
        ctx.Http = std::make_shared<CurlHttpClientFactory>([&ctx] { return ctx.Settings.TrustedCertificatesFile(); });
    // One line of the window list each, in its order.
    auto windows = std::make_shared<ProgramWindows>(ctx);
    ctx.WindowsOwner = windows;
#define VINDRA_MAKE_WINDOW(Name, Class) MakeWindow(ctx, windows->Name, ctx.Name, created);
    VINDRA_WINDOWS(VINDRA_MAKE_WINDOW)
#undef VINDRA_MAKE_WINDOW
}

void DestroyAllWindows(AppContext& ctx) {
    ctx.WindowsOwner.reset();  // last made first, the main window last
    ctx.Host = nullptr;        // the main window was the host
    ctx.Run = nullptr;
    if (ctx.ActionsOwner) {
        ctx.Actions = &WindowActions::None();
        ctx.ActionsOwner.reset();
    }
}

int ProgramMain(int argc, char** argv, const std::function<void(AppContext&)>& started) {
    VindraApplication app(argc, argv);
    // A log-out, Ctrl+C or a closed terminal ends the program as closing the
    // main window does, without the question whether to save (no player is
    // there to answer it): every loop ends, and the program then ends as
    // below. Made before the services, it goes after them: a signal during
    // the end changes nothing.
    EndOnSignals endOnSignals([] { QCoreApplication::exit(0); });
    std::unique_ptr<SystemModel> model = CreateModel();
    QtDialogs dialogs(ProgramTitle);
    QtPrinter printer;
    QtClock clock;
    MtRandom random;
    QtLongWork work;
    QtBrowser browser;
    SetErrorDialogs(&dialogs);
    AppContext ctx{*model, {dialogs, printer, clock, random, work, browser}};
    CreateAllWindows(ctx);
    // Closing the main window ends the program, whatever else is open.
    QObject::connect(ctx.Vindra, &Form::Closed, &app, &QApplication::quit);
    ctx.Vindra->Show();
    if (started) started(ctx);
    // A signal read while the main window was first shown ends the program
    // before the loop runs.
    const int result = EndOnSignals::Received() ? 0 : app.exec();
    DestroyAllWindows(ctx);
    SetErrorDialogs(nullptr);
    return result;
}

}  // namespace vindra
