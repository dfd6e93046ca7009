#pragma once
// The common frame of the program's help windows: a fixed window with the
// system menu only, centred on the main window when shown, opened modeless,
// its text one label a line and a "Stäng" button that closes it.

#include <QStringList>
#include <vector>

#include "context/Palette.h"
#include "platform/Controls.h"
#include "platform/Layout.h"

namespace vindra {

class HelpForm : public Form {
    Q_OBJECT
public:
    HelpForm(const QString& name, const QString& caption, int clientWidth, int clientHeight,
             const QColor& color = palette::Cream);

protected:
    // The text one label a line, named Label1, Label2, ... from (left,
    // top); an empty entry leaves a small gap between paragraphs.
    std::vector<ControlSpec> TextLines(const QStringList& lines, int left = 16, int top = 14) const;
    // The "Stäng" button, centred at the bottom of the window.
    ControlSpec CloseButton(Button** target, const char* name) const;
    // The "Stäng" button at a given place.
    static ControlSpec CloseButton(Button** target, const char* name, int left, int top, int width,
                                   int height);
    // A click on the button closes the window.
    void ClosesWindow(Button* button);
};

}  // namespace vindra
