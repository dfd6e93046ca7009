#pragma once
// The program's stand-in for the desktop toolkit it was designed on: fixed-size
// forms with absolutely placed controls, and controls whose handlers run when
// the shown value changes, whether the player or the program changed it.
//
// Every control carries its designed name as its Qt object name, so
// form->findChild<Label*>("K110") finds it. Every control class has its own
// meta-object: a look-up by type (findChild, findChildren, qobject_cast)
// finds controls of that class only, never another widget.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "platform/Form.h"

namespace vindra {

// Mouse buttons as the handlers see them.
enum class MouseButton { Left, Right, Middle };

using MouseHandler = std::function<void(MouseButton)>;

// Places a control at its designed position and names it.
void Place(QWidget* w, const QString& name, int left, int top, int width, int height);

// A text label; optionally opaque in a colour. Takes mouse presses and clicks.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, int left, int top, int width, int height,
          const QString& caption = QString());
    void SetCaption(const QString& c) { setText(c); }
    QString Caption() const { return text(); }
    // An opaque background in this colour.
    void SetColor(const QColor& c);
    QColor Color() const { return color_; }
    void SetTransparent();
    void SetFontColor(const QColor& c);
    QColor FontColor() const;
    void SetBold(bool bold);
    bool Bold() const { return font().bold(); }
    void SetCentered(bool centered);

    Handler OnClick;           // left button released over the label
    MouseHandler OnMouseDown;  // any button
    MouseHandler OnMouseUp;    // any button

    // What a mouse press and release on the label do (tests use these).
    void Press(MouseButton b = MouseButton::Left);
    void Release(MouseButton b = MouseButton::Left);
    void Click() {
        Press();
        Release();
    }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor color_;
};

// A filled geometric shape with a frame.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Square, RoundSquare, RoundRect, Circle };
    Shape(QWidget* parent, const QString& name, int left, int top, int width, int height, Kind kind = Kind::Rectangle);
    void SetBrush(const QColor& c) {
        brush_ = c;
        update();
    }
    QColor Brush() const { return brush_; }
    void SetPen(const QColor& c, int width = 1) {
        pen_ = c;
        penWidth_ = width;
        update();
    }
    QColor Pen() const { return pen_; }
    void SetNoBrush(bool none) {
        noBrush_ = none;
        update();
    }

    MouseHandler OnMouseDown;
    MouseHandler OnMouseUp;
    void Press(MouseButton b = MouseButton::Left);
    void Release(MouseButton b = MouseButton::Left);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Kind kind_;
    QColor brush_{255, 255, 255};
    QColor pen_{0, 0, 0};
    int penWidth_ = 1;
    bool noBrush_ = false;
};

// A push button. A click takes the focus first, so the exit handler of the
// edit that had it runs before the click handler. With the focus, Return or
// Enter presses it, as Space does.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name, int left, int top, int width, int height, const QString& caption);
    Handler OnClick;
    // A click as the player makes it (only while the button is enabled): the
    // focus moves to the button, then the click handler runs.
    void Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Two arrow buttons one above the other, each with its click handler; held
// down, an arrow repeats. The control is in the tab order: a click on an
// arrow takes the focus first, and with the focus the Up and Down keys act
// as a click on the upper and the lower arrow.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(QWidget* parent, const QString& name, int left, int top, int width, int height);
    Handler OnUpClick;
    Handler OnDownClick;
    QAbstractButton* UpArrow() const { return up_; }
    QAbstractButton* DownArrow() const { return down_; }
    // The arrow that shows the focus frame while the control has the focus:
    // the one last stepped with a key, the upper one at first.
    QAbstractButton* FocusedArrow() const { return focused_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QAbstractButton* up_;
    QAbstractButton* down_;
    QAbstractButton* focused_;
};

// A check box whose click handler runs whenever the tick changes, by the
// player or by code; setting the tick already shown runs nothing.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, int left, int top, int width, int height, const QString& caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool c) { setChecked(c); }
    Handler OnClick;

protected:
    // The whole control takes the click, not only its box and text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A radio button. The radio buttons of one parent are one group: the one
// that becomes checked, by the player or by code, unchecks the others and
// then runs its click handler once; the ones unchecked run nothing. A click
// on the checked one leaves it checked. Code may uncheck a button, leaving
// the group with none checked.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    RadioButton(QWidget* parent, const QString& name, int left, int top, int width, int height, const QString& caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool c) { setChecked(c); }
    Handler OnClick;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void nextCheckState() override;
};

// A scroll bar whose change handler runs whenever the position changes. Like
// every control the player can click, it takes the focus on a click.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(QWidget* parent, const QString& name, int left, int top, int width, int height, Qt::Orientation o,
              int min, int max, int largeStep = 1);
    int Position() const { return value(); }
    void SetPosition(int p) { setValue(p); }
    Handler OnChange;
};

// Whether a control that loses the focus runs its exit handler: only when the
// focus goes to another control of the same window. A message box, another
// of the program's windows or another program taking the activation is no
// exit: the focus comes back to the control with it.
bool FocusStaysInWindow(const QWidget& control);

// A single-line edit with a change handler (any text change) and an exit
// handler (the focus moves from it to another control of its window).
class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(QWidget* parent, const QString& name, int left, int top, int width, int height,
         const QString& text = QString());
    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
    Handler OnChange;
    Handler OnExit;
    // Runs the exit handler, as leaving the edit does.
    void Exit();

protected:
    void focusOutEvent(QFocusEvent* e) override;
};

// An integer spin edit: arrow buttons step inside the range; typed text is
// read as an integer, empty or non-numeric text reads as the minimum; a typed
// number outside the range stands until the edit loses the focus and is then
// set to the nearest bound; a value set by code is limited to the range
// first. The change handler runs whenever the shown text changes; the exit
// handler runs when the focus moves on to another control of the window,
// after the value was limited. A click on an arrow puts the focus into the
// edit first.
class SpinEdit : public QWidget {
    Q_OBJECT
public:
    SpinEdit(QWidget* parent, const QString& name, int left, int top, int width, int height, int min, int max,
             int value, int increment = 1);
    int Value() const;
    void SetValue(int v);
    int Minimum() const { return min_; }
    int Maximum() const { return max_; }
    void SetRange(int min, int max);
    QString Text() const;
    // Typing as the player does; the value is checked when the edit is left.
    void Type(const QString& text);
    // Leaving the edit: the value is limited, then the exit handler runs.
    void Exit();
    void StepUp();
    void StepDown();
    QLineEdit* LineEdit() const { return edit_; }
    Handler OnChange;
    Handler OnExit;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* edit_;
    int min_, max_, increment_;
};

// One line of a paragraph as a word-wrapping text box wraps it: its text as
// laid out, blanks included, and its height.
struct WrappedLine {
    QString Text;
    qreal Height = 0;
};

// The paragraphs of text (its parts between '\n') wrapped at width in font,
// at a word boundary where a word fits on the line, else anywhere. An empty
// paragraph is one empty line as high as the font's line spacing. The
// paragraphs after the one that takes the lines past maxLines are left out.
std::vector<WrappedLine> WrapParagraphs(const QString& text, const QFont& font, qreal width,
                                        qsizetype maxLines = std::numeric_limits<qsizetype>::max());

// A word-wrapping text box whose shown lines can be counted and read, also
// while it is hidden: the lines are laid out at the width the box gives its
// text, with its vertical scroll bar always on (the default), off, or shown
// only when the text is taller than the box.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    Memo(QWidget* parent, const QString& name, int left, int top, int width, int height, bool readOnly = true);
    void SetText(const QString& t) { setPlainText(t); }
    QString Text() const { return toPlainText(); }
    // The lines as the box shows them at its width; a line keeps no
    // trailing blanks.
    QStringList ShownLines() const;
    int ShownLineCount() const { return static_cast<int>(ShownLines().size()); }
};

// A grid of texts, addressed as (column, row) from 0.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(QWidget* parent, const QString& name, int left, int top, int width, int height, int cols, int rows);
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
};

}  // namespace vindra
