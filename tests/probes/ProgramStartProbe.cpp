// The program as it starts, for the start-up tests: its own entry
// (ProgramMain) in a process of its own, watched from inside only to know
// when the start is over. Once the main window is shown on the screen and
// the event loop has run a moment longer (for what the start may have left
// to it), the probe writes "started" and ends the loop, and so the program,
// as closing the main window does; also from inside a wait that holds the
// player's input, which would refuse a request to close the windows.
#include <QApplication>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "app/Startup.h"

namespace {

bool MainWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().startsWith("Kavett Vindra") && w->windowHandle() &&
            w->windowHandle()->isExposed())
            return true;
    return false;
}

// Called while the program makes its application object; the watch runs
// from the loop's first turn on.
void WatchTheStart() {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            auto* look = new QTimer(QCoreApplication::instance());
            QObject::connect(look, &QTimer::timeout, [look] {
                if (!MainWindowShown()) return;
                look->stop();
                QTimer::singleShot(500, [] {
                    std::puts("started");
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            });
            look->start(20);
        },
        Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchTheStart)

int main(int argc, char** argv) { return vindra::ProgramMain(argc, argv); }
