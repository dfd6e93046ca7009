#pragma once
// The application object with the design fonts, and the one routine that runs
// every event handler of the program: the exception barrier. An error that
// escapes a handler is shown to the player and the program goes on.

#include <QApplication>
#include <functional>
#include <memory>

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
