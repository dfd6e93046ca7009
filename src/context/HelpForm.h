#pragma once
// The common frame of the program's help windows: a fixed window with the
// system menu only, centred on the main window when shown, opened modeless,
// its text and a "Stäng" button that closes it. A help window is its name,
// caption, size and text; the frame makes the controls.

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

#include "context/Palette.h"
#include "platform/Controls.h"
#include "platform/Layout.h"
#include "platform/core/FontDescription.h"

namespace vindra {

// The text one label a line, named Label1, Label2, ... from At; an empty
// entry leaves a small gap between paragraphs, and an entry that starts with
// a tab is shown without it, 12 pixels further right.
struct HelpLines {
    QStringList Lines{};
    QPoint At{16, 14};
};

// The text in a read-only box Memo1, in the form's font unless it has one
// of its own.
struct HelpBox {
    QString Text{};
    QRect At{};
    std::optional<Qt::ScrollBarPolicy> Scroll{};  // unset: the box's own bar
    std::optional<FontDescription> Font{};
};

// No text: the window shows its "Stäng" button only.
struct NoHelpText {};

using HelpText = std::variant<NoHelpText, HelpLines, HelpBox>;

// The "Stäng" button: its name, and its place (unset: centred at the bottom).
struct HelpClose {
    const char* Name = "Button1";
    std::optional<QRect> At{};
};

class HelpForm : public Form {
public:
    HelpForm(const QString& name, const QString& caption, int clientWidth, int clientHeight, const HelpText& text,
             HelpClose close = {}, const QColor& color = palette::Cream);

protected:
    // Memo1 of a window whose text is in a box, else null.
    Memo* TextBox() const { return box_; }
    // The "Stäng" button; a click on it closes the window.
    Button* CloseButton() const { return close_; }
    // Controls of a window's own, made between its text and its "Stäng"
    // button: the button stays last in the stacking and the tab order.
    void AddControls(const std::vector<ControlSpec>& table);

private:
    std::vector<ControlSpec> TextLines(const HelpLines& text) const;

    Memo* box_ = nullptr;
    Button* close_ = nullptr;
};

}  // namespace vindra
