// The program as it starts, for the start-up tests: its own entry
// (ProgramMain) in a process of its own, watched from inside only to know
// when the start is over. Once the main window is shown on the screen and
// the event loop has run a moment longer (for what the start may have left
// to it), the probe writes "started" and ends the loop, and so the program,
// as closing the main window does; also from inside a wait that holds the
// player's input, which would refuse a request to close the windows.
//
// With VINDRA_PROBE_WAIT set the probe leaves the end to a signal sent from
// outside instead. Once the main window is shown it hands the browser two
// addresses, the second of which waits for the first one's opener
// ("https://wait.example.com/first" and ".../second"; the tests' opener
// holds the first), and then waits as the value says, writing "waiting"
// once it does:
//   loop      in the event loop;
//   question  with the question whether to save up, the main window closed
//             by the player with an unsaved system;
//   work      under the hourglass: once the signal is read the probe writes
//             "signal read" and works on until a file "release" appears in
//             the folder it was started in, then writes "work ended".
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "app/Startup.h"
#include "coordination/WindowClasses.h"
#include "model/SystemModel.h"
#include "platform/Application.h"

namespace {

bool MainWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().startsWith("Kavett Vindra") && w->windowHandle() &&
            w->windowHandle()->isExposed())
            return true;
    return false;
}

void Say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

// Runs then once the main window is on the screen.
void WhenShown(const std::function<void()>& then) {
    auto* look = new QTimer(QCoreApplication::instance());
    QObject::connect(look, &QTimer::timeout, [look, then] {
        if (!MainWindowShown()) return;
        look->stop();
        look->deleteLater();
        then();
    });
    look->start(20);
}

// Called while the program makes its application object; the watch runs
// from the loop's first turn on.
void WatchTheStart() {
    if (qEnvironmentVariableIsSet("VINDRA_PROBE_WAIT")) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            WhenShown([] {
                QTimer::singleShot(500, [] {
                    Say("started");
                    QCoreApplication::exit(0);
                });
            });
        },
        Qt::QueuedConnection);
}

// The probe's bound on any wait of its own, so that it never outlives a
// test that went wrong.
constexpr qint64 ProbeBoundMs = 120000;

void WorkUntilReleased(vindra::AppContext& ctx) {
    vindra::LongWorkScope work(ctx.Services.Work);
    Say("waiting");
    QElapsedTimer bound;
    bound.start();
    bool read = false;
    while (bound.elapsed() < ProbeBoundMs) {
        work.LeftButtonPressed();  // lets the windows repaint now and then
        if (!read && vindra::EndOnSignals::Received()) {
            read = true;
            Say("signal read");
        }
        if (read && QFileInfo::exists(QDir::current().filePath("release"))) break;
        QThread::msleep(5);
    }
    Say("work ended");
}

void WaitForASignal(vindra::AppContext& ctx) {
    const QString how = qEnvironmentVariable("VINDRA_PROBE_WAIT");
    WhenShown([&ctx, how] {
        // The second address gets its turn when the first one's opener has
        // finished, or after a while: it is handed over just before the
        // wait, so that the end is what starts it.
        ctx.Services.Web.Open("https://wait.example.com/first", vindra::BrowserWindow::Shown, {});
        ctx.Services.Web.Open("https://wait.example.com/second", vindra::BrowserWindow::Shown, {});
        if (how == "question") {
            ctx.Model.SystemSaved = 0;
            // Says "waiting" from inside the question.
            auto* look = new QTimer(QCoreApplication::instance());
            QObject::connect(look, &QTimer::timeout, [look] {
                if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;
                look->deleteLater();
                look->stop();
                Say("waiting");
            });
            look->start(20);
            ctx.Vindra->CloseForm();
        } else if (how == "work") {
            WorkUntilReleased(ctx);
        } else {
            Say("waiting");
        }
    });
    // No signal within the bound: the probe ends with a failure of its own.
    QTimer::singleShot(ProbeBoundMs, [] { QCoreApplication::exit(3); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchTheStart)

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("VINDRA_PROBE_WAIT")) return vindra::ProgramMain(argc, argv);
    return vindra::ProgramMain(argc, argv, WaitForASignal);
}
