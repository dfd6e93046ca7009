#pragma once
// The program's windows as the desktop toolkit it was designed on has them:
// fixed-size forms that live from start to exit, each opened where its
// design puts it, owned by the main window, shown modeless or modal, with
// handlers for showing, activation and closing.

#include <QColor>
#include <QMargins>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QDialog;

namespace vindra {

class XMappingAnchor;
enum class FrameAnchor;

using Handler = std::function<void()>;

// Where a form appears when it is opened.
enum class FormPlacement { Designed, ScreenCenter, MainFormCenter };

// How a form looks and where it opens: its colour, placement and frame.
struct FormStyle {
    QColor Color{240, 240, 240};  // the toolkit's button face
    FormPlacement Placement = FormPlacement::Designed;
    int Left = 0, Top = 0;  // the designed position
    bool MinimizeBox = true;
    bool SystemMenu = true;  // the close box
};

// A top-level window that lives from start to exit. Closing hides it.
class Form : public QWidget {
    Q_OBJECT
public:
    using Placement = FormPlacement;

    Form(const QString& name, const QString& caption, int clientWidth, int clientHeight, const FormStyle& style = {},
         QWidget* parent = nullptr);

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    QString Caption() const { return windowTitle(); }
    void SetColor(const QColor& color);
    QColor Color() const;
    void SetPlacement(Placement p) { placement_ = p; }

    // Moves the window so that its frame's top left corner lies at topLeft,
    // and where the frame's corner lies, both also while the window is not
    // shown or not framed yet: the frame is then the one the window manager
    // said it will give the window, else as it was last shown, else as the
    // main window's. A window whose frame nobody can tell yet is mapped with
    // its frame's corner anchored there.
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
    // above that window and takes input as it does. A window that appears
    // takes the activation before it is mapped: an activate handler that
    // places it does so before it appears.
    void Show();
    // Shows the window and waits until it is closed. Activation then goes
    // back to the form that was active before, which runs its activate
    // handler once.
    void ShowModal();
    bool IsModalShowing() const { return modal_; }
    // Closes the window (asks OnCloseQuery first).
    void CloseForm() { close(); }

    Handler OnCreate;  // not run by Form: the form's constructor does its own work
    Handler OnShow;    // before the window is first painted, each time it is shown
    // Each time activation moves to this form from another window of the
    // program: another form, or one of the program's message boxes (see
    // ExecProgramDialog). File, font and printer dialogs and other programs
    // do not count: coming back from them runs nothing.
    Handler OnActivate;
    std::function<bool()> OnCloseQuery;  // false keeps the window open
    Handler OnClose;                     // after the window has closed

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

    // Hiding remembers where the window lies by its frame, and the frame, so
    // that it opens again by its frame.
    void setVisible(bool visible) override;

signals:
    void Closed();
    void Hidden();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Puts the window, before it is shown, where it opens: its frame at the
    // designed position or where it lay, or centred. A shown window stays
    // where it is.
    void Place();
    // Puts the window so that its frame lies centred on area.
    void CentreOn(const QRect& area);
    // Puts the client area at client; the window manager places a frame
    // nobody could tell by anchor when it maps the window.
    void PutClientAt(QPoint client, FrameAnchor anchor);
    // Before a hidden window is placed: learns the frame it will get (the
    // window manager is asked once), and waits for the window manager to let
    // go of it when it was just hidden.
    void BeforePlacing();
    // The frame round the window, or the one it is about to get: its own as
    // shown now, else as the window manager said or as it was last shown,
    // else the main window's; nothing while nothing tells it (off X, with no
    // window manager, or before a window manager that tells nothing has
    // framed a window).
    std::optional<QMargins> Frame() const;

    // Restores a minimised window, shows it in front and gives it the
    // activation.
    void Present();
    // Makes the window transient for owner (the modal window that is up, or
    // its own owner), in the window system too when it is already shown.
    void BelongTo(Form* owner);
    // Tells the X window system who owns the shown window, for the modal
    // window that is innermost now: a window shown over a modal form that
    // is innermost is owned by the program's whole group there, so that the
    // window manager keeps it above that form; otherwise its owner.
    void TellOwnerToWindowSystem(const QWindow* innermostModal);
    // Raises the windows shown over this modal form that the group owns
    // again above it.
    void RaiseWindowsShownOver();
    // Tells the windows shown over a modal form their owner anew whenever a
    // modal window comes or goes (Form.cpp).
    class ModalWindowWatch;
    static void WatchModalWindows();
    Placement placement_ = Placement::Designed;
    Form* owner_ = nullptr;
    // The frame the window manager said it gives the window, or as last
    // shown; and where the frame's corner was put, or lay when the window
    // was last hidden.
    std::optional<QMargins> frame_;
    std::optional<QPoint> framePosition_;
    bool frameAsked_ = false;
    // The window manager let go of the window in time each time it was
    // hidden: one that did not is not waited for again.
    bool releasedInTime_ = true;
    // How the window manager is to place the frame as it maps the window,
    // while the frame is not known; and, while the window is being shown,
    // what holds the X server for it.
    std::optional<FrameAnchor> anchor_;
    XMappingAnchor* mapping_ = nullptr;
    int designedLeft_ = 0, designedTop_ = 0;
    bool modal_ = false;
    bool ownedByGroup_ = false;  // as last told to the window system
    bool activating_ = false;
    bool presenting_ = false;  // shown by Present: activated before it is mapped
};

// Runs a dialog of the program (a message box, a Yes/No question) modally. It
// counts as one of the program's windows: while it is up it has the
// activation, and when it closes the form that opened it runs its activate
// handler once, as after a modal form. Returns what QDialog::exec returns.
int ExecProgramDialog(QDialog& dialog);

}  // namespace vindra
