#pragma once
// The application object with the design fonts, and the one routine that runs
// every event handler of the program: the exception barrier. An error that
// escapes a handler is shown to the player and the program goes on.

#include <QApplication>
#include <functional>
#include <memory>

class QSocketNotifier;
class QTranslator;

namespace vindra {

class Dialogs;

// The application. It sets no display name of its own, so the window system
// shows every window's caption exactly as designed, with nothing appended.
// The toolkit's own dialogs (file, font and printer dialogs, standard
// buttons, the edits' menus) are Swedish whatever the machine's language
// (ToolkitSwedish.h).
class VindraApplication : public QApplication {
public:
    VindraApplication(int& argc, char** argv);
    ~VindraApplication() override;
    // The last line behind RunHandler, for errors out of the toolkit's own
    // event code.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::unique_ptr<QTranslator> swedish_;
    std::unique_ptr<QObject> swedishDialogs_;  // the file and font dialogs (ToolkitSwedish.h)
};

// Ends the program when the process is asked to end by a signal: SIGTERM
// (the desktop's log-out, kill), SIGINT (Ctrl+C in the terminal that started
// it) or SIGHUP (that terminal closed). The signal handler only writes a
// byte to a pipe; the event loop reads it as any other input and then runs
// end, so the program ends between two events, never inside a handler's
// work. A signal that comes while an action runs is read when the action
// next lets the loop turn (a modal window, the hourglass's repaints); end
// then ends every loop that runs, and what the action does after it is done
// whole before the program ends. Further signals change nothing. A signal
// the program was started with ignored (nohup) stays ignored. One at a time;
// the signals' earlier handling comes back when it goes.
class EndOnSignals {
public:
    explicit EndOnSignals(std::function<void()> end);
    ~EndOnSignals();
    EndOnSignals(const EndOnSignals&) = delete;
    EndOnSignals& operator=(const EndOnSignals&) = delete;

    // Whether the EndOnSignals that is there has read one of its signals.
    static bool Received();

private:
    void Read();

    std::function<void()> end_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Font substitutes so the forms keep their designed metrics on machines
// without the designed fonts. Safe to call more than once.
void InstallFontSubstitutes();

// The text shown for an error that no handler caught.
QString UnhandledErrorText(const char* what);

// Where RunHandler shows escaped errors; nullptr (the default, and before the
// dialogs exist) writes them to standard error instead.
void SetErrorDialogs(Dialogs* dialogs);

// Shows the error text as RunHandler does: in a message box, or on standard
// error when there are no dialogs.
void ReportUnhandledError(const QString& text);

// Runs one event handler. An error escaping it is reported with
// ReportUnhandledError and goes no further; an empty handler does nothing.
void RunHandler(const std::function<void()>& handler);

// The same for a handler that answers a question (the close query); an error
// gives the answer fallback.
bool RunHandler(const std::function<bool()>& handler, bool fallback);

}  // namespace vindra
