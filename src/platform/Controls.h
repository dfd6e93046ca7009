#pragma once
// The program's stand-in for the desktop toolkit it was designed on: fixed-size
// forms with absolutely placed controls, and controls whose handlers run when
// the shown value changes, whether the player or the program changed it.
//
// Every control carries its designed name as its Qt object name, so
// form->findChild<Label*>("K110") finds it.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <optional>

namespace vindra {

class Form;

// Mouse buttons as the handlers see them.
enum class MouseButton { Left, Right, Middle };

using Handler = std::function<void()>;
using MouseHandler = std::function<void(MouseButton)>;

// Where a form appears when it is opened.
enum class FormPlacement { Designed, ScreenCenter, MainFormCenter };

// How a form looks and where it opens: its colour, placement and frame.
struct FormStyle {
    QColor Color{240, 240, 240};  // the toolkit's button face
    FormPlacement Placement = FormPlacement::Designed;
    int Left = 0, Top = 0;        // the designed position
    bool MinimizeBox = true;
    bool SystemMenu = true;       // the close box
};

// A top-level window that lives from start to exit. Closing hides it.
class Form : public QWidget {
    Q_OBJECT
public:
    using Placement = FormPlacement;

    Form(const QString& name, const QString& caption, int clientWidth, int clientHeight,
         const FormStyle& style = {}, QWidget* parent = nullptr);

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    QString Caption() const { return windowTitle(); }
    void SetColor(const QColor& color);
    QColor Color() const;
    void SetPlacement(Placement p) { placement_ = p; }

    // Moves the window so that its frame's top left corner lies at topLeft,
    // and where the frame's corner lies, both also while the window system
    // has not framed the window yet (just shown, or hidden): the frame is
    // then taken to be as it was last shown, else as the main window's.
    void MoveFrameTo(QPoint topLeft);
    QPoint FramePosition() const;

    // The window that owns this one (the main window owns every other): the
    // window system keeps an owned window in front of its owner and gives it
    // no task-bar button of its own. Set once, before the window is first
    // shown.
    void SetOwner(Form* owner);
    Form* Owner() const { return owner_; }

    // Shows the window beside the others and brings it to the front; a
    // minimised window is restored. Shown while a modal window is up, it lies
    // above that window and takes input as it does.
    void Show();
    // Shows the window and waits until it is closed. Activation then goes
    // back to the form that was active before, which runs its activate
    // handler once.
    void ShowModal();
    bool IsModalShowing() const { return modal_; }
    // Closes the window (asks OnCloseQuery first).
    void CloseForm() { close(); }

    Handler OnCreate;        // not run by Form: the form's constructor does its own work
    Handler OnShow;          // before the window is first painted, each time it is shown
    // Each time activation moves to this form from another window of the
    // program: another form, or one of the program's message boxes (see
    // ExecProgramDialog). File, font and printer dialogs and other programs
    // do not count: coming back from them runs nothing.
    Handler OnActivate;
    std::function<bool()> OnCloseQuery;  // false keeps the window open
    Handler OnClose;         // after the window has closed

    // Runs the activate handler (through the exception barrier), unless it
    // is already running.
    void Activate();

    // The form that has the program's activation, as the activate handlers
    // count it; nullptr while one of the program's message boxes has it.
    static Form* ActiveForm();

    // The main form: MainFormCenter places windows over it.
    static Form*& MainForm();
    // Tests replace the modal loop: the hook is called instead of waiting.
    static std::function<void(Form&)>& ModalHook();

    // Hiding remembers the window's frame, so that it opens again by its frame.
    void setVisible(bool visible) override;

    // Tells the X window system who owns the shown window, for the modal
    // window that is innermost now: a window shown over a modal form that
    // is innermost is owned by the program's whole group there, so that the
    // window manager keeps it above that form; otherwise its owner.
    void TellOwnerToWindowSystem(const QWindow* innermostModal);

signals:
    void Closed();
    void Hidden();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Place();
    // The frame round the window, or the one it is about to get.
    QMargins Frame() const;
    // Restores a minimised window, shows it in front and gives it the
    // activation.
    void Present();
    // Makes the window transient for owner (the modal window that is up, or
    // its own owner), in the window system too when it is already shown.
    void BelongTo(Form* owner);
    Placement placement_ = Placement::Designed;
    Form* owner_ = nullptr;
    std::optional<QMargins> frame_;  // the frame as last shown
    int designedLeft_ = 0, designedTop_ = 0;
    bool modal_ = false;
    bool placed_ = false;
    bool ownedByGroup_ = false;  // as last told to the window system
    bool activating_ = false;
};

// Runs a dialog of the program (a message box, a Yes/No question) modally. It
// counts as one of the program's windows: while it is up it has the
// activation, and when it closes the form that opened it runs its activate
// handler once, as after a modal form. Returns what QDialog::exec returns.
int ExecProgramDialog(QDialog& dialog);

// Places a control at its designed position and names it.
void Place(QWidget* w, const QString& name, int left, int top, int width, int height);

// A text label; optionally opaque in a colour. Takes mouse presses and clicks.
class Label : public QLabel {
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

    Handler OnClick;          // left button released over the label
    MouseHandler OnMouseDown; // any button
    MouseHandler OnMouseUp;   // any button

    // What a mouse press and release on the label do (tests use these).
    void Press(MouseButton b = MouseButton::Left);
    void Release(MouseButton b = MouseButton::Left);
    void Click() { Press(); Release(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor color_;
};

// A filled geometric shape with a frame.
class Shape : public QWidget {
public:
    enum class Kind { Rectangle, Square, RoundSquare, RoundRect, Circle };
    Shape(QWidget* parent, const QString& name, int left, int top, int width, int height,
          Kind kind = Kind::Rectangle);
    void SetBrush(const QColor& c) { brush_ = c; update(); }
    QColor Brush() const { return brush_; }
    void SetPen(const QColor& c, int width = 1) { pen_ = c; penWidth_ = width; update(); }
    QColor Pen() const { return pen_; }
    void SetNoBrush(bool none) { noBrush_ = none; update(); }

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
public:
    Button(QWidget* parent, const QString& name, int left, int top, int width, int height,
           const QString& caption);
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
public:
    CheckBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
             const QString& caption);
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
public:
    RadioButton(QWidget* parent, const QString& name, int left, int top, int width, int height,
                const QString& caption);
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
public:
    ScrollBar(QWidget* parent, const QString& name, int left, int top, int width, int height,
              Qt::Orientation o, int min, int max, int largeStep = 1);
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
public:
    SpinEdit(QWidget* parent, const QString& name, int left, int top, int width, int height,
             int min, int max, int value, int increment = 1);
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

// A word-wrapping text box whose shown lines can be counted and read, also
// while it is hidden: the lines are laid out at the width the box gives its
// text, with its vertical scroll bar always on (the default), off, or shown
// only when the text is taller than the box.
class Memo : public QPlainTextEdit {
public:
    Memo(QWidget* parent, const QString& name, int left, int top, int width, int height,
         bool readOnly = true);
    void SetText(const QString& t) { setPlainText(t); }
    QString Text() const { return toPlainText(); }
    // The lines as the box shows them at its width; a line keeps no
    // trailing blanks.
    QStringList ShownLines() const;
    int ShownLineCount() const { return static_cast<int>(ShownLines().size()); }
};

// A grid of texts, addressed as (column, row) from 0.
class StringGrid : public QTableWidget {
public:
    StringGrid(QWidget* parent, const QString& name, int left, int top, int width, int height,
               int cols, int rows);
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
};

}  // namespace vindra
