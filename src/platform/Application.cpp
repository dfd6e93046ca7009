#include "platform/Application.h"

#include <QFont>
#include <QTranslator>
#include <exception>
#include <iostream>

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
}  // namespace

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
