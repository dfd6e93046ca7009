#pragma once
// The application object: the design font, and a last catch so that an
// error escaping an event handler is shown to the player and the program
// goes on.

#include <QApplication>

namespace vindra {

class Dialogs;

class VindraApplication : public QApplication {
public:
    VindraApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    void SetDialogs(Dialogs* d) { dialogs_ = d; }

private:
    Dialogs* dialogs_ = nullptr;
};

// Font substitutes so the forms keep their designed metrics on machines
// without the designed fonts. Safe to call more than once.
void InstallFontSubstitutes();

// The text shown for an error that no handler caught.
QString UnhandledErrorText(const char* what);

}  // namespace vindra
