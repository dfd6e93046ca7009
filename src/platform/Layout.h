#pragma once
// Layouts as data: a window lists its controls as a table of ControlSpec
// rows (what, name, place, size, caption and the few properties that differ
// from the defaults) and BuildControls makes them, in table order, which is
// also the stacking order. Families of controls are rows pushed in a loop
// into one table, their members checked Tables; an editor's repeated blocks
// are one table built once per block with an offset, "%1" in a name or
// caption standing for the block's number. The form's colour, placement and
// frame are its FormStyle; handlers are wired after the controls are built.
//
//   TWindow::TWindow(AppContext&)
//       : Form("Window", "Fönster", 400, 300,
//              FormStyle{.Color = colors::Silver,
//                        .Placement = FormPlacement::MainFormCenter,
//                        .MinimizeBox = false}) {
//       std::vector<ControlSpec> rows = {
//           {&Button7, "Button7", 15, 0, 102, 24, "Hämta system"},
//           ControlSpec(ControlKind::Label, "Label5", 404, 44, 72, 14, " Tillåtet ")
//               .Fill(colors::Lime)
//               .Centre(),
//       };
//       for (int t = 1; t <= TeamCount; ++t)   // SE1..SE8, a Table<SpinEdit*, 1, 8>
//           rows.push_back(ControlSpec(&SE[t], QString("SE%1").arg(t), 10 + 50 * t, 40, 40, 21)
//                              .Range(0, 10, 0));
//       BuildControls(this, rows);
//
//       Button7->OnClick = [this] { Button7Click(); };
//   }

#include <QColor>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/Controls.h"

namespace vindra {

enum class ControlKind {
    Label,
    Shape,
    Button,
    CheckBox,
    RadioButton,
    Edit,
    SpinEdit,
    SpinButton,
    ScrollBar,
    Memo,
    StringGrid,
    Panel
};

// Where a made control goes: a member of the window (its kind follows from the
// member's type) or nowhere (a fixed text or a rule the window never touches).
class ControlTarget {
public:
    ControlTarget(ControlKind kind) : kind_(kind) {}
    ControlTarget(Label** p) : ControlTarget(ControlKind::Label, p) {}
    ControlTarget(Shape** p) : ControlTarget(ControlKind::Shape, p) {}
    ControlTarget(Button** p) : ControlTarget(ControlKind::Button, p) {}
    ControlTarget(CheckBox** p) : ControlTarget(ControlKind::CheckBox, p) {}
    ControlTarget(RadioButton** p) : ControlTarget(ControlKind::RadioButton, p) {}
    ControlTarget(Edit** p) : ControlTarget(ControlKind::Edit, p) {}
    ControlTarget(SpinEdit** p) : ControlTarget(ControlKind::SpinEdit, p) {}
    ControlTarget(SpinButton** p) : ControlTarget(ControlKind::SpinButton, p) {}
    ControlTarget(ScrollBar** p) : ControlTarget(ControlKind::ScrollBar, p) {}
    ControlTarget(Memo** p) : ControlTarget(ControlKind::Memo, p) {}
    ControlTarget(StringGrid** p) : ControlTarget(ControlKind::StringGrid, p) {}
    ControlTarget(QWidget** p) : ControlTarget(ControlKind::Panel, p) {}

    ControlKind Kind() const { return kind_; }
    void Assign(QWidget* w) const {
        if (assign_) assign_(w);
    }

private:
    template <typename T>
    ControlTarget(ControlKind kind, T** p) : kind_(kind), assign_([p](QWidget* w) { *p = static_cast<T*>(w); }) {}
    ControlKind kind_;
    std::function<void(QWidget*)> assign_;
};

// One row of a layout table. The seven leading fields are given for every
// control; the chained setters give what differs from the defaults.
struct ControlSpec {
    ControlSpec(ControlTarget target, const char* name, int left, int top, int width, int height,
                const char* caption = "")
        : Target(std::move(target)), Name(name), Left(left), Top(top), Width(width), Height(height),
          Caption(QString::fromUtf8(caption)) {}
    ControlSpec(ControlTarget target, const QString& name, int left, int top, int width, int height,
                const QString& caption = QString())
        : Target(std::move(target)), Name(name), Left(left), Top(top), Width(width), Height(height), Caption(caption) {}

    ControlTarget Target;
    QString Name;
    int Left, Top, Width, Height;
    QString Caption;                         // a memo's text, an edit's start text
    std::optional<QColor> FillColor;         // opaque background (labels, panels) or brush (shapes)
    std::optional<QColor> PenColor;          // a shape's frame
    std::optional<QColor> InkColor;          // text colour
    std::optional<QColor> GreyColor;         // text colour while disabled
    int PixelSize = 0;                       // 0: the form's font
    std::optional<bool> IsBold;              // unset: the form's weight
    std::optional<Qt::Alignment> Alignment;  // labels and edits
    int IndentPixels = -1;                   // labels: -1 is the toolkit's default
    int MaxChars = 0;                        // edits: 0 is no limit of their own
    bool IsVisible = true;
    bool IsEnabled = true;
    bool IsReadOnly = true;                           // memos
    bool IsDefault = false;                           // buttons: the one Enter presses
    bool HasBrush = true;                             // shapes: false draws the frame only
    std::optional<Qt::ScrollBarPolicy> ScrollPolicy;  // a memo's vertical scroll bar
    Shape::Kind ShapeKind = Shape::Kind::Rectangle;
    int Min = 0, Max = 0, Value = 0, LargeStep = 1;  // spin edits and scroll bars
    int Columns = 1, Rows = 1;                       // string grids
    std::vector<QWidget*>* Group = nullptr;          // a list the made control joins

    ControlSpec& Fill(const QColor& c) {
        FillColor = c;
        return *this;
    }
    // A filled bar: brush and frame in one colour.
    ControlSpec& Rule(const QColor& c) {
        FillColor = c;
        PenColor = c;
        return *this;
    }
    // A frame drawn in the colour with nothing filled inside.
    ControlSpec& Frame(const QColor& c) {
        PenColor = c;
        HasBrush = false;
        return *this;
    }
    ControlSpec& Pen(const QColor& c) {
        PenColor = c;
        return *this;
    }
    ControlSpec& Ink(const QColor& c) {
        InkColor = c;
        return *this;
    }
    ControlSpec& Pixels(int size) {
        PixelSize = size;
        return *this;
    }
    ControlSpec& Bold(bool b = true) {
        IsBold = b;
        return *this;
    }
    ControlSpec& Centre(bool c = true) {
        if (c) Alignment = Qt::AlignCenter;
        return *this;
    }
    ControlSpec& Align(Qt::Alignment a) {
        Alignment = a;
        return *this;
    }
    ControlSpec& Indent(int pixels) {
        IndentPixels = pixels;
        return *this;
    }
    ControlSpec& MaxLength(int chars) {
        MaxChars = chars;
        return *this;
    }
    ControlSpec& Hidden(bool h = true) {
        IsVisible = !h;
        return *this;
    }
    ControlSpec& Disabled(bool d = true) {
        IsEnabled = !d;
        return *this;
    }
    ControlSpec& Editable() {
        IsReadOnly = false;
        return *this;
    }
    ControlSpec& Default() {
        IsDefault = true;
        return *this;
    }
    ControlSpec& VScroll(Qt::ScrollBarPolicy p) {
        ScrollPolicy = p;
        return *this;
    }
    ControlSpec& Kind(Shape::Kind k) {
        ShapeKind = k;
        return *this;
    }
    ControlSpec& Range(int min, int max, int value) {
        Min = min;
        Max = max;
        Value = value;
        return *this;
    }
    // A scroll bar's large step, a spin edit's arrow step.
    ControlSpec& Step(int large) {
        LargeStep = large;
        return *this;
    }
    ControlSpec& Grid(int cols, int rows) {
        Columns = cols;
        Rows = rows;
        return *this;
    }
    // The made control is also appended to the list (controls shown and
    // hidden together, say).
    ControlSpec& Into(std::vector<QWidget*>& group) {
        Group = &group;
        return *this;
    }
};

// A block of a repeated layout: every control moved by (Dx, Dy), and "%1"
// in a name or caption replaced by Number.
struct BlockOffset {
    int Dx = 0;
    int Dy = 0;
    int Number = 0;
};

// Makes the controls of the table on parent in table order (later rows lie
// on top), assigns each to its target, adds it to its group and returns them.
std::vector<QWidget*> BuildControls(QWidget* parent, const std::vector<ControlSpec>& table, BlockOffset offset = {});

}  // namespace vindra
