// The program's windows: forms that live from start to exit, where they
// open, their owner, the modal showing, and the activation that the
// activate handlers count.

#include "platform/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/Application.h"
#include "platform/XFrames.h"

namespace vindra {

namespace {
QFont DesignFont() {
    QFont f("Arial");
    f.setPixelSize(11);
    return f;
}

// The window of the program that has the activation as the activate
// handlers count it: a form, one of the program's dialogs, or none yet.
// Tracking it here, rather than trusting the window system's activation
// events, makes the handler run once per move: a window manager that
// activates a window again after a modal one, or twice in a row, runs
// nothing more.
QPointer<QWidget>& ActiveProgramWindow() {
    static QPointer<QWidget> window;
    return window;
}

// Activation moves to window; a form that did not have it runs its activate
// handler.
void MoveActivationTo(QWidget* window) {
    if (!window || ActiveProgramWindow() == window) return;
    ActiveProgramWindow() = window;
    if (auto* form = qobject_cast<Form*>(window)) form->Activate();
}

// The form that a modal window is opened from.
Form* OpenerOf(const QWidget* modal) {
    Form* opener = Form::ActiveForm();
    if (!opener || !opener->isVisible()) opener = qobject_cast<Form*>(QApplication::activeWindow());
    if (!opener) opener = Form::MainForm();
    return opener == modal ? nullptr : opener;
}

// After a modal window, or the active modeless form, went away: the opener
// takes the activation back when it is still shown.
void ReturnActivationTo(Form* opener) {
    if (opener && opener->isVisible()) {
        opener->activateWindow();
        MoveActivationTo(opener);
    } else {
        ActiveProgramWindow() = nullptr;
    }
}
}  // namespace

int ExecProgramDialog(QDialog& dialog) {
    QPointer<Form> opener = OpenerOf(&dialog);
    ActiveProgramWindow() = &dialog;
    const int result = dialog.exec();
    ReturnActivationTo(opener);
    return result;
}

// ---------------------------------------------------------------- Form

Form*& Form::MainForm() {
    static Form* main = nullptr;
    return main;
}

std::function<void(Form&)>& Form::ModalHook() {
    static std::function<void(Form&)> hook;
    return hook;
}

Form::Form(const QString& name, const QString& caption, int clientWidth, int clientHeight, const FormStyle& style,
           QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(clientWidth, clientHeight);
    setFont(DesignFont());
    setAutoFillBackground(true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, style.MinimizeBox);
    setWindowFlag(Qt::WindowCloseButtonHint, style.SystemMenu);
    setWindowFlag(Qt::WindowSystemMenuHint, style.SystemMenu);
    SetColor(style.Color);
    placement_ = style.Placement;
    designedLeft_ = style.Left;
    designedTop_ = style.Top;
}

void Form::SetColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

QColor Form::Color() const { return palette().color(QPalette::Window); }

namespace {
// The modal windows that are up, the innermost last.
std::vector<QPointer<Form>>& ModalForms() {
    static std::vector<QPointer<Form>> forms;
    return forms;
}

Form* InnermostModalForm(const Form* except) {
    for (auto it = ModalForms().rbegin(); it != ModalForms().rend(); ++it)
        if (*it && *it != except && (*it)->isVisible()) return *it;
    return nullptr;
}

// The frame round a shown window: as the X server holds it once the window
// manager has framed the window, else as the toolkit knows it; nothing
// while the window system has not framed it (or draws no frames).
std::optional<QMargins> ShownFrameOf(const QWidget& w) {
    if (!w.isVisible()) return std::nullopt;
    if (const std::optional<QMargins> x = XFrameOf(w)) return x;
    const QRect f = w.frameGeometry(), g = w.geometry();
    if (f != g && f.contains(g))
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    return std::nullopt;
}

// The modal form a form is owned by, when it was shown over one (see
// Form::Show); else null.
Form* ModalFormOwning(const QWindow* window) {
    const QWindow* owner = window ? window->transientParent() : nullptr;
    if (!owner) return nullptr;
    for (const QPointer<Form>& f : ModalForms())
        if (f && f->windowHandle() == owner) return f;
    return nullptr;
}
}  // namespace

// While a modal window comes or goes (a modal form, a message box, a file
// dialog), the windows shown over a modal form tell the window system anew
// who owns them.
class Form::ModalWindowWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const bool comes = e->type() == QEvent::Show, goes = e->type() == QEvent::Hide;
        if ((comes || goes) && !e->spontaneous() && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && w->isModal()) {
                // A window that comes is the innermost from now on; when one
                // goes, the toolkit has already dropped it.
                const QWindow* innermost = comes ? w->windowHandle() : QGuiApplication::modalWindow();
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* f = qobject_cast<Form*>(top);
                        f && f != w && f->isVisible() && ModalFormOwning(f->windowHandle()))
                        f->TellOwnerToWindowSystem(innermost);
            }
        }
        return QObject::eventFilter(o, e);
    }
};

void Form::WatchModalWindows() {
    static QPointer<ModalWindowWatch> watch;
    if (watch || !qApp) return;
    watch = new ModalWindowWatch(qApp);
    qApp->installEventFilter(watch);
}

void Form::SetOwner(Form* owner) {
    owner_ = owner == this ? nullptr : owner;
    if (!owner_) return;
    // The X window system keeps owned windows in front of their owner, and
    // off the task bar, for the window types it reports as transient: an
    // owned form is a dialog-type window with the same frame and buttons.
    if (windowType() != Qt::Dialog && !isVisible()) setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    BelongTo(owner_);
}

void Form::BelongTo(Form* owner) {
    if (owner == this) owner = nullptr;
    if (!owner && !windowHandle()) return;
    winId();
    QWindow* want = nullptr;
    if (owner) {
        owner->winId();
        want = owner->windowHandle();
    }
    QWindow* window = windowHandle();
    if (!window || window->transientParent() == want) return;
    window->setTransientParent(want);
    if (isVisible()) TellOwnerToWindowSystem(QGuiApplication::modalWindow());
}

void Form::TellOwnerToWindowSystem(const QWindow* innermostModal) {
    // The toolkit sends the owner only when it shows a window.
    QWindow* window = windowHandle();
    if (!window || !window->handle() || !isVisible()) return;
    // Window managers keep a modal window above every other window its
    // owner owns, so one owned by a modal form would go under it at the
    // first click into that form or into the window it blocks. A window
    // owned by the program's whole group stays above all of its windows. It
    // gives that place up while another modal window (a message box, a file
    // dialog, a further modal form) lies over its modal form, so as not to
    // cover that one.
    const Form* modal = modal_ ? nullptr : ModalFormOwning(window);
    const bool byGroup = modal && modal->windowHandle() == innermostModal;
    if (!XNameOwner(*this, window->transientParent(), byGroup)) return;
    // Taking the place back, it comes to the front again.
    if (byGroup && !ownedByGroup_) raise();
    ownedByGroup_ = byGroup;
}

void Form::RaiseWindowsShownOver() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form*>(top);
            f && f != this && f->isVisible() && f->ownedByGroup_ && ModalFormOwning(f->windowHandle()) == this)
            f->raise();
}

void Form::setVisible(bool visible) {
    if (!visible && isVisible()) {
        if (const std::optional<QMargins> f = ShownFrameOf(*this)) frame_ = f;
        framePosition_ = FramePosition();
        // Shown again, the toolkit tells the window system the owner anew.
        ownedByGroup_ = false;
    }
    // A window being shown whose frame is not known gets its anchor as the
    // toolkit maps it (showEvent), once.
    XMappingAnchor mapping;
    mapping_ = visible && !isVisible() ? &mapping : nullptr;
    QWidget::setVisible(visible);
    mapping_ = nullptr;
    if (visible) anchor_.reset();
}

std::optional<QMargins> Form::Frame() const {
    // The window system frames the windows alike.
    if (const std::optional<QMargins> f = ShownFrameOf(*this)) return f;
    if (frame_) return frame_;
    const Form* main = MainForm();
    if (main && main != this) {
        if (const std::optional<QMargins> f = ShownFrameOf(*main)) return f;
        return main->frame_;
    }
    return std::nullopt;
}

void Form::BeforePlacing() {
    if (isVisible()) return;
    // Asked once: a window manager that did not answer in time is not
    // waited for again; the window's frame is known once it was shown.
    if (!frame_ && !frameAsked_) {
        frameAsked_ = true;
        frame_ = AskFrameOf(*this);
    }
    // Until the window manager has let go of a window just hidden, it may
    // still move the window as it does, over the place given now.
    if (releasedInTime_) releasedInTime_ = AwaitReleaseFromFrame(*this);
}

void Form::PutClientAt(QPoint client, FrameAnchor anchor) {
    setGeometry(QRect(client, size()));
    XMoveClientTo(*this, client);
    // Once anything tells the frame, the client area is placed by it.
    anchor_.reset();
    if (!Frame() && XWindowManagerRuns()) anchor_ = anchor;
}

void Form::MoveFrameTo(QPoint topLeft) {
    BeforePlacing();
    const QMargins m = Frame().value_or(QMargins());
    PutClientAt(topLeft + QPoint(m.left(), m.top()), FrameAnchor::Corner);
    framePosition_ = topLeft;
}

void Form::CentreOn(const QRect& area) {
    BeforePlacing();
    // Positions and sizes are those of the frame. A frame nobody can tell is
    // centred by the window manager where the client area is centred.
    const QMargins m = Frame().value_or(QMargins());
    const QSize outer = size().grownBy(m);
    const QPoint corner = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    PutClientAt(corner + QPoint(m.left(), m.top()), FrameAnchor::Centre);
    framePosition_ = corner;
}

QPoint Form::FramePosition() const {
    const QMargins m = Frame().value_or(QMargins());
    const QPoint byToolkit = geometry().topLeft() - QPoint(m.left(), m.top());
    if (!isVisible()) return framePosition_.value_or(byToolkit);
    // A shown window as the screen shows it: the player or the window
    // manager may have moved it since the toolkit last heard. Until the
    // window manager has framed it, it lies where it was put.
    if (const std::optional<QPoint> shown = XFramedFramePosition(*this)) return *shown;
    if (framePosition_ && XWindowManagerRuns()) return *framePosition_;
    return byToolkit;
}

void Form::Place() {
    // A window that is already open stays where the player put it; one
    // being opened is centred again, on the main window as it stands now.
    if (isVisible()) return;
    QRect area;
    if (const Form* main = MainForm(); placement_ == Placement::MainFormCenter && main && main != this)
        area = QRect(main->FramePosition(), main->size().grownBy(main->Frame().value_or(QMargins())));
    else if (placement_ != Placement::Designed && screen())
        area = screen()->availableGeometry();
    if (area.isValid()) {
        CentreOn(area);
        return;
    }
    // The designed position holds for the first opening; later the window
    // opens where it was closed.
    MoveFrameTo(framePosition_.value_or(QPoint(designedLeft_, designedTop_)));
}

void Form::Present() {
    // A minimised window comes back as it was.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    // A window that appears now takes the activation before it is mapped
    // (showEvent): an activate handler that places it does so before it
    // appears.
    presenting_ = !isVisible();
    show();
    presenting_ = false;
    raise();
    activateWindow();
    // A form that is shown becomes active at once, whenever the window
    // system gets round to telling it.
    if (isVisible()) MoveActivationTo(this);
}

void Form::Show() {
    // Shown while a modal window is up, the window belongs to that window:
    // it lies above it and takes input while that window blocks the others.
    Form* modal = InnermostModalForm(this);
    BelongTo(modal ? modal : owner_);
    Place();
    Present();
    if (modal) {
        WatchModalWindows();
        TellOwnerToWindowSystem(QGuiApplication::modalWindow());
    }
}

void Form::ShowModal() {
    QPointer<Form> opener = OpenerOf(this);
    modal_ = true;
    if (ModalHook()) {
        // The hook stands in for the whole showing; the form has the
        // activation meanwhile, so its opener gets it back afterwards.
        ActiveProgramWindow() = this;
        ModalHook()(*this);
    } else {
        Form* outer = InnermostModalForm(this);
        BelongTo(outer ? outer : owner_);
        Place();
        setWindowModality(Qt::ApplicationModal);
        ModalForms().push_back(this);
        Present();
        QEventLoop loop;
        // However the window goes away (closed, or hidden by code), the wait ends.
        connect(this, &Form::Hidden, &loop, &QEventLoop::quit);
        if (isVisible()) loop.exec();
        ModalForms().erase(std::remove(ModalForms().begin(), ModalForms().end(), this), ModalForms().end());
        setWindowModality(Qt::NonModal);
        // The windows that were shown over this one and stay open go back to
        // their own owners.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form*>(w);
                f && f != this && f->windowHandle() && f->windowHandle()->transientParent() == windowHandle()) {
                Form* modal = InnermostModalForm(f);
                f->BelongTo(modal ? modal : f->owner_);
            }
    }
    modal_ = false;
    ReturnActivationTo(opener);
}

void Form::Activate() {
    // A message box shown by the handler itself hands the activation back
    // to this form when it closes; that must not start the handler again.
    if (activating_) return;
    activating_ = true;
    RunHandler(OnActivate);
    activating_ = false;
}

Form* Form::ActiveForm() { return qobject_cast<Form*>(ActiveProgramWindow().data()); }

bool Form::event(QEvent* e) {
    // A late activation of a window that is gone again is no move.
    if (e->type() == QEvent::WindowActivate && isVisible()) MoveActivationTo(this);
    // The toolkit raises a modal form by itself when a key or a click
    // reaches a window the form blocks, such as the release of the key
    // that closed a message box owned by the main window. That raise comes
    // after the windows shown over the form took their place back when the
    // box went, and would leave them under it: they come above it again.
    if (e->type() == QEvent::ZOrderChange && modal_ && isVisible()) RaiseWindowsShownOver();
    return QWidget::event(e);
}

void Form::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) RunHandler(OnShow);
    QWidget::showEvent(e);
    // The toolkit maps the window once this event has been handled.
    if (presenting_ && !e->spontaneous()) {
        presenting_ = false;
        MoveActivationTo(this);
    }
    // Last: from here on until the window is mapped, the X server hears the
    // program alone.
    if (mapping_ && anchor_ && !e->spontaneous()) mapping_->Hold(*this, *anchor_);
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (e->spontaneous()) return;
    // A modeless form that goes away while active hands the activation to
    // the main window, as the desktop does; a modal one to its opener, when
    // its wait ends.
    if (!modal_ && ActiveProgramWindow() == this) ReturnActivationTo(MainForm() != this ? MainForm() : nullptr);
    emit Hidden();
}

void Form::closeEvent(QCloseEvent* e) {
    if (OnCloseQuery && !RunHandler(OnCloseQuery, false)) {
        e->ignore();
        return;
    }
    e->accept();
    RunHandler(OnClose);
    emit Closed();
}

}  // namespace vindra
