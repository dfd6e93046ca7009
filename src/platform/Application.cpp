#include "platform/Application.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <QFont>
#include <QSocketNotifier>
#include <QTranslator>
#include <cerrno>
#include <exception>
#include <iostream>
#include <iterator>
#include <utility>

#include "platform/Services.h"
#include "platform/ToolkitSwedish.h"

namespace vindra {

namespace {
Dialogs* errorDialogs = nullptr;

template <typename F>
void Barrier(F&& run) {
    try {
        run();
    } catch (const std::exception& e) {
        ReportUnhandledError(UnhandledErrorText(e.what()));
    } catch (...) {
        ReportUnhandledError(UnhandledErrorText(nullptr));
    }
}

// The signals that ask the program to end, and what the process did on each
// before EndOnSignals took it (restored when it goes).
constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction earlierHandling[std::size(EndingSignals)];
bool taken[std::size(EndingSignals)] = {};
// The pipe the handler writes to and the loop reads; -1 while there is none.
int endPipe[2] = {-1, -1};
bool endReceived = false;

// The handler: one byte into the pipe, nothing else (it may interrupt any
// code). A full pipe holds bytes to read already, so a byte lost there
// loses nothing.
extern "C" void WriteEndByte(int) {
    const int saved = errno;
    const char byte = 1;
    if (::write(endPipe[1], &byte, 1) < 0) {}
    errno = saved;
}
}  // namespace

EndOnSignals::EndOnSignals(std::function<void()> end) : end_(std::move(end)) {
    endReceived = false;
    // Neither end of the pipe goes to a program the process starts.
    if (::pipe2(endPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        endPipe[0] = endPipe[1] = -1;
        return;  // the signals keep their default: they end the process at once
    }
    notifier_ = std::make_unique<QSocketNotifier>(endPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Read(); });
    struct sigaction handling {};
    handling.sa_handler = WriteEndByte;
    sigemptyset(&handling.sa_mask);
    // A read or write that the signal interrupts goes on where it was.
    handling.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
        taken[i] = false;
        if (::sigaction(EndingSignals[i], nullptr, &earlierHandling[i]) != 0) continue;
        if (earlierHandling[i].sa_handler == SIG_IGN) continue;  // started not to end on it (nohup)
        taken[i] = ::sigaction(EndingSignals[i], &handling, nullptr) == 0;
    }
}

EndOnSignals::~EndOnSignals() {
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i)
        if (taken[i]) ::sigaction(EndingSignals[i], &earlierHandling[i], nullptr);
    notifier_.reset();
    for (int& fd : endPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

bool EndOnSignals::Received() { return endReceived; }

void EndOnSignals::Read() {
    char bytes[64];
    while (::read(endPipe[0], bytes, sizeof bytes) > 0) {}
    if (endReceived) return;
    endReceived = true;
    RunHandler(end_);
}

void InstallFontSubstitutes() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("Tahoma", "DejaVu Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

QString UnhandledErrorText(const char* what) {
    QString text = "Ett oväntat fel inträffade";
    if (what && *what) text += ": " + QString::fromUtf8(what);
    return text;
}

void SetErrorDialogs(Dialogs* dialogs) { errorDialogs = dialogs; }

void ReportUnhandledError(const QString& text) {
    if (errorDialogs) {
        // The message box itself must not lose the error when it fails.
        try {
            errorDialogs->Message(text);
            return;
        } catch (...) {}
    }
    std::cerr << text.toStdString() << std::endl;
}

void RunHandler(const std::function<void()>& handler) {
    if (handler) Barrier(handler);
}

bool RunHandler(const std::function<bool()>& handler, bool fallback) {
    if (!handler) return fallback;
    bool answer = fallback;
    Barrier([&] { answer = handler(); });
    return answer;
}

VindraApplication::VindraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    InstallFontSubstitutes();
    swedish_ = MakeToolkitSwedish();
    installTranslator(swedish_.get());
    swedishDialogs_ = MakeToolkitDialogsSwedish();
    installEventFilter(swedishDialogs_.get());
}

VindraApplication::~VindraApplication() = default;

bool VindraApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Barrier([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace vindra
