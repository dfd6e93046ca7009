#pragma once
// The common frame of the program's help windows: a fixed window with the
// system menu only, centred on the main window when shown, opened modeless,
// its text one label a line and a "Stäng" button that closes it.

#include <QStringList>

#include "context/Palette.h"
#include "platform/Controls.h"

namespace vindra {

class HelpForm : public Form {
    Q_OBJECT
public:
    HelpForm(const QString& name, const QString& caption, int clientWidth, int clientHeight,
             const QColor& color = palette::Cream);

protected:
    // Lays the text out one label a line, named Label1, Label2, ... from
    // (left, top); an empty entry leaves a small gap between paragraphs, and
    // an entry that starts with a tab is shown without it, 12 pixels further
    // right. Returns the top of the space below the last line.
    int AddTextLines(const QStringList& lines, int left = 16, int top = 14);
    // The "Stäng" button, centred at the bottom of the window.
    Button* AddCloseButton(const QString& name);
    // The "Stäng" button at a given place.
    Button* AddCloseButton(const QString& name, int left, int top, int width, int height);
};

}  // namespace vindra
