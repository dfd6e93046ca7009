#include "platform/Application.h"

#include <QFont>
#include <exception>

#include "platform/Services.h"

namespace vindra {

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

VindraApplication::VindraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    InstallFontSubstitutes();
    setApplicationDisplayName("Kavett Vindra");
}

bool VindraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (dialogs_) dialogs_->Message(UnhandledErrorText(e.what()));
    } catch (...) {
        if (dialogs_) dialogs_->Message(UnhandledErrorText(nullptr));
    }
    return false;
}

}  // namespace vindra
