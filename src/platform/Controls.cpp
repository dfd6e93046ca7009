#include "platform/Controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

#include "platform/Application.h"

namespace vindra {

namespace {
MouseButton ButtonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
    }
}

// Makes a label show its text literally: no markup, no links, no guess at
// rich text from the text's look.
void ShowAsPlainText(QLabel& label) {
    label.setTextFormat(Qt::PlainText);
    label.setOpenExternalLinks(false);
    label.setTextInteractionFlags(Qt::NoTextInteraction);
}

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

bool FocusStaysInWindow(const QWidget& control) {
    // While the focus moves, the toolkit already names the new focus widget.
    const QWidget* next = QApplication::focusWidget();
    return next && next != &control && next->window() == control.window();
}

void Place(QWidget* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(left, top, width, height);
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

Form::Form(const QString& name, const QString& caption, int clientWidth, int clientHeight,
           const FormStyle& style, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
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

// The frame round a shown window; nothing while the window system has not
// framed it (or draws no frames).
std::optional<QMargins> FrameOf(const QWidget& w) {
    if (!w.isVisible()) return std::nullopt;
    const QRect f = w.frameGeometry(), g = w.geometry();
    if (f == g || !f.contains(g)) return std::nullopt;
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                    f.bottom() - g.bottom());
}

// The X connection, under the xcb platform only.
xcb_connection_t* XConnection() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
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

// While a modal window comes or goes (a modal form, a message box, a file
// dialog), the windows shown over a modal form tell the window system anew
// who owns them.
class ModalWindowWatch : public QObject {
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
                    if (auto* f = qobject_cast<Form*>(top); f && f != w && f->isVisible() &&
                                                            ModalFormOwning(f->windowHandle()))
                        f->TellOwnerToWindowSystem(innermost);
            }
        }
        return QObject::eventFilter(o, e);
    }
};

void WatchModalWindows() {
    static QPointer<ModalWindowWatch> watch;
    if (watch || !qApp) return;
    watch = new ModalWindowWatch(qApp);
    qApp->installEventFilter(watch);
}
}  // namespace

void Form::SetOwner(Form* owner) {
    owner_ = owner == this ? nullptr : owner;
    if (!owner_) return;
    // The X window system keeps owned windows in front of their owner, and
    // off the task bar, for the window types it reports as transient: an
    // owned form is a dialog-type window with the same frame and buttons.
    if (windowType() != Qt::Dialog && !isVisible())
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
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
    xcb_connection_t* c = XConnection();
    QWindow* window = windowHandle();
    if (!c || !window || !window->handle() || !isVisible()) return;
    const QWindow* owner = window->transientParent();
    auto ownerId = static_cast<xcb_window_t>(owner && owner->handle() ? owner->winId() : 0);
    // Window managers keep a modal window above every other window its
    // owner owns, so one owned by a modal form would go under it at the
    // first click into that form or into the window it blocks. A window
    // that names the root window is owned by the program's whole group and
    // stays above all of its windows. It gives that place up while another
    // modal window (a message box, a file dialog, a further modal form) lies
    // over its modal form, so as not to cover that one.
    const Form* modal = modal_ ? nullptr : ModalFormOwning(window);
    const bool byGroup = modal && modal->windowHandle() == innermostModal;
    if (byGroup) ownerId = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto id = static_cast<xcb_window_t>(winId());
    if (ownerId)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &ownerId);
    else
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_flush(c);
    // Taking the place back, it comes to the front again.
    if (byGroup && !ownedByGroup_) raise();
    ownedByGroup_ = byGroup;
}

void Form::setVisible(bool visible) {
    if (!visible) {
        if (const std::optional<QMargins> f = FrameOf(*this)) frame_ = f;
        // Shown again, the toolkit tells the window system the owner anew.
        ownedByGroup_ = false;
    }
    QWidget::setVisible(visible);
}

namespace {
// The frame a window is about to get: its own as it was last shown, else the
// main window's (the window system frames the windows alike), else none.
QMargins ExpectedFrame(const std::optional<QMargins>& own, const Form* window) {
    if (own) return *own;
    const Form* main = Form::MainForm();
    if (main && main != window) return FrameOf(*main).value_or(QMargins());
    return {};
}
}  // namespace

QMargins Form::Frame() const { return FrameOf(*this).value_or(ExpectedFrame(frame_, this)); }

void Form::MoveFrameTo(QPoint topLeft) {
    // The toolkit's move places the frame only once the window system has
    // framed the window; until then it would place the client area there.
    const QMargins m = Frame();
    setGeometry(QRect(topLeft + QPoint(m.left(), m.top()), size()));
}

QPoint Form::FramePosition() const {
    const QMargins m = Frame();
    return geometry().topLeft() - QPoint(m.left(), m.top());
}

void Form::Place() {
    // A window that is already open stays where the player put it; one
    // being opened is centred again, on the main window as it stands now.
    if (isVisible()) return;
    QRect area;
    if (placement_ == Placement::MainFormCenter && MainForm() && MainForm() != this)
        area = MainForm()->frameGeometry();
    else if (placement_ != Placement::Designed && screen())
        area = screen()->availableGeometry();
    if (!area.isValid()) {
        // The designed position holds for the first opening; later the
        // window opens where it was closed.
        if (!placed_) MoveFrameTo(QPoint(designedLeft_, designedTop_));
        placed_ = true;
        return;
    }
    placed_ = true;
    // Positions and sizes are those of the frame.
    const QSize outer = size().grownBy(ExpectedFrame(frame_, this));
    MoveFrameTo(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void Form::Present() {
    // A minimised window comes back as it was.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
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
        ModalForms().erase(std::remove(ModalForms().begin(), ModalForms().end(), this),
                           ModalForms().end());
        setWindowModality(Qt::NonModal);
        // The windows that were shown over this one and stay open go back to
        // their own owners.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form*>(w); f && f != this && f->windowHandle() &&
                                                  f->windowHandle()->transientParent() == windowHandle()) {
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
    return QWidget::event(e);
}

void Form::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) RunHandler(OnShow);
    QWidget::showEvent(e);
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

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent, const QString& name, int left, int top, int width, int height,
             const QString& caption)
    : QLabel(parent) {
    Place(this, name, left, top, width, height);
    // Captions come from servers, files and the player too: always shown as
    // the literal text, never as markup, and nothing in them opens a link.
    ShowAsPlainText(*this);
    setText(caption);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetColor(const QColor& c) {
    color_ = c;
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
}

void Label::SetTransparent() { setAutoFillBackground(false); }

void Label::SetFontColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

QColor Label::FontColor() const { return palette().color(QPalette::WindowText); }

void Label::SetBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Label::SetCentered(bool centered) {
    setAlignment(centered ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
}

void Label::Press(MouseButton b) {
    if (!isEnabled() || !isVisible()) return;
    if (OnMouseDown) RunHandler([&] { OnMouseDown(b); });
}

void Label::Release(MouseButton b) {
    if (!isEnabled() || !isVisible()) return;
    if (OnMouseUp) RunHandler([&] { OnMouseUp(b); });
    if (b == MouseButton::Left) RunHandler(OnClick);
}

void Label::mousePressEvent(QMouseEvent* e) { Press(ButtonOf(e->button())); }

void Label::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint()))
        Release(ButtonOf(e->button()));
    else if (OnMouseUp)
        RunHandler([&] { OnMouseUp(ButtonOf(e->button())); });
}

// ---------------------------------------------------------------- Shape

Shape::Shape(QWidget* parent, const QString& name, int left, int top, int width, int height,
             Kind kind)
    : QWidget(parent), kind_(kind) {
    Place(this, name, left, top, width, height);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(pen_);
    pen.setWidth(penWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(penWidth_ > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(noBrush_ ? QBrush(Qt::NoBrush) : QBrush(brush_));
    QRect r = rect();
    if (kind_ == Kind::Square || kind_ == Kind::RoundSquare || kind_ == Kind::Circle) {
        int side = std::min(r.width(), r.height());
        r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    r.adjust(0, 0, -1, -1);
    switch (kind_) {
    case Kind::Rectangle:
    case Kind::Square: p.drawRect(r); break;
    case Kind::RoundSquare:
    case Kind::RoundRect: p.drawRoundedRect(r, r.width() / 4.0, r.height() / 4.0); break;
    case Kind::Circle: p.drawEllipse(r); break;
    }
}

void Shape::Press(MouseButton b) {
    if (!isEnabled() || !isVisible()) return;
    if (OnMouseDown) RunHandler([&] { OnMouseDown(b); });
}

void Shape::Release(MouseButton b) {
    if (!isEnabled() || !isVisible()) return;
    if (OnMouseUp) RunHandler([&] { OnMouseUp(b); });
}

void Shape::mousePressEvent(QMouseEvent* e) { Press(ButtonOf(e->button())); }
void Shape::mouseReleaseEvent(QMouseEvent* e) { Release(ButtonOf(e->button())); }

// ---------------------------------------------------------------- Button

Button::Button(QWidget* parent, const QString& name, int left, int top, int width, int height,
               const QString& caption)
    : QPushButton(caption, parent) {
    Place(this, name, left, top, width, height);
    // A press takes the focus (the toolkit gives it before the press is
    // handled), so an edit's exit handler runs before the click handler.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { RunHandler(OnClick); });
}

void Button::Click() {
    if (!isEnabled()) return;
    setFocus(Qt::MouseFocusReason);
    click();
}

void Button::keyPressEvent(QKeyEvent* e) {
    // The toolkit presses a focused button on Return only inside its own
    // dialogs; a form's button takes it as the designed toolkit does.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!e->isAutoRepeat()) click();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

// ---------------------------------------------------------------- SpinButton

namespace {
// An arrow of a spin button: it takes no focus itself and draws the focus
// frame of its spin button while that has the focus.
class SpinArrow : public QToolButton {
public:
    SpinArrow(SpinButton* owner, Qt::ArrowType type) : QToolButton(owner), owner_(owner) {
        setArrowType(type);
        setFocusPolicy(Qt::NoFocus);
        setAutoRepeat(true);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QToolButton::paintEvent(e);
        if (!owner_->hasFocus() || owner_->FocusedArrow() != this) return;
        QPainter p(this);
        QStyleOptionFocusRect o;
        o.initFrom(this);
        o.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }

private:
    SpinButton* owner_;
};
}  // namespace

SpinButton::SpinButton(QWidget* parent, const QString& name, int left, int top, int width,
                       int height)
    : QWidget(parent) {
    Place(this, name, left, top, width, height);
    // The arrows take no focus: a press on one gives it to the control, as
    // the toolkit hands a click's focus to the nearest parent that takes it.
    setFocusPolicy(Qt::StrongFocus);
    auto arrow = [this](Qt::ArrowType type, int y, int h, Handler SpinButton::*handler) {
        auto* b = new SpinArrow(this, type);
        b->setGeometry(0, y, this->width(), h);
        connect(b, &QToolButton::clicked, this, [this, handler] { RunHandler(this->*handler); });
        return b;
    };
    up_ = arrow(Qt::UpArrow, 0, height / 2, &SpinButton::OnUpClick);
    down_ = arrow(Qt::DownArrow, height / 2, height - height / 2, &SpinButton::OnDownClick);
    focused_ = up_;
}

void SpinButton::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        QAbstractButton* arrow = e->key() == Qt::Key_Up ? up_ : down_;
        if (focused_ != arrow) {
            focused_ = arrow;
            up_->update();
            down_->update();
        }
        RunHandler(e->key() == Qt::Key_Up ? OnUpClick : OnDownClick);
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void SpinButton::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    focused_->update();
}

void SpinButton::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    focused_->update();
}

// ---------------------------------------------------------------- CheckBox, RadioButton

CheckBox::CheckBox(QWidget* parent, const QString& name, int left, int top, int width,
                   int height, const QString& caption)
    : QCheckBox(caption, parent) {
    Place(this, name, left, top, width, height);
    // A click takes the focus before the tick changes, so the exit handler
    // of the edit that had it runs first.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QCheckBox::toggled, this, [this] { RunHandler(OnClick); });
}

RadioButton::RadioButton(QWidget* parent, const QString& name, int left, int top, int width,
                         int height, const QString& caption)
    : QRadioButton(caption, parent) {
    Place(this, name, left, top, width, height);
    setFocusPolicy(Qt::StrongFocus);
    // The toolkit's own exclusivity would refuse an uncheck by code; the
    // group is kept here instead.
    setAutoExclusive(false);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked) return;
        if (QWidget* group = parentWidget()) {
            for (RadioButton* other : group->findChildren<RadioButton*>(QString(), Qt::FindDirectChildrenOnly))
                if (other != this) other->SetChecked(false);
        }
        RunHandler(OnClick);
    });
}

void RadioButton::nextCheckState() {
    if (!isChecked()) setChecked(true);
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(QWidget* parent, const QString& name, int left, int top, int width,
                     int height, Qt::Orientation o, int min, int max, int largeStep)
    : QScrollBar(o, parent) {
    Place(this, name, left, top, width, height);
    // The toolkit's scroll bars take no focus; the designed ones do, so a
    // click on one is left by the edit that had the focus first.
    setFocusPolicy(Qt::StrongFocus);
    setRange(min, max);
    setPageStep(largeStep);
    setSingleStep(1);
    connect(this, &QScrollBar::valueChanged, this, [this] { RunHandler(OnChange); });
}

// ---------------------------------------------------------------- Edit

Edit::Edit(QWidget* parent, const QString& name, int left, int top, int width, int height,
           const QString& text)
    : QLineEdit(text, parent) {
    Place(this, name, left, top, width, height);
    connect(this, &QLineEdit::textChanged, this, [this] { RunHandler(OnChange); });
}

void Edit::Exit() { RunHandler(OnExit); }

void Edit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (FocusStaysInWindow(*this)) Exit();
}

// ---------------------------------------------------------------- SpinEdit

SpinEdit::SpinEdit(QWidget* parent, const QString& name, int left, int top, int width,
                   int height, int min, int max, int value, int increment)
    : QWidget(parent), min_(min), max_(max), increment_(increment) {
    Place(this, name, left, top, width, height);
    const int arrows = 15;
    edit_ = new QLineEdit(QString::number(std::clamp(value, min, max)), this);
    edit_->setGeometry(0, 0, width - arrows, height);
    edit_->installEventFilter(this);
    auto* up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    up->setGeometry(width - arrows, 0, arrows, height / 2);
    up->setFocusPolicy(Qt::NoFocus);
    auto* down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    down->setGeometry(width - arrows, height / 2, arrows, height - height / 2);
    down->setFocusPolicy(Qt::NoFocus);
    // A press on an arrow puts the focus into the edit, so the control that
    // had it is left first.
    for (QToolButton* arrow : {up, down})
        connect(arrow, &QToolButton::pressed, this, [this] { edit_->setFocus(Qt::MouseFocusReason); });
    connect(up, &QToolButton::clicked, this, [this] { StepUp(); });
    connect(down, &QToolButton::clicked, this, [this] { StepDown(); });
    connect(edit_, &QLineEdit::textChanged, this, [this] { RunHandler(OnChange); });
}

namespace {
// Typed text as a whole number: an optional sign and decimal digits, as many
// as were typed. A number beyond the 32-bit range reads as lying beyond it
// (so that a long row of digits counts as above the maximum, not as nothing),
// saturated just past the 32-bit bounds. Nothing for any other text.
std::optional<long long> ReadTypedNumber(const QString& text) {
    constexpr long long Beyond = 1LL << 32;
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    if (i == t.size()) return std::nullopt;
    long long v = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        v = std::min(v * 10 + (c - u'0'), Beyond);
    }
    return negative ? -v : v;
}
}  // namespace

int SpinEdit::Value() const {
    const std::optional<long long> v = ReadTypedNumber(edit_->text());
    if (!v) return min_;
    return static_cast<int>(std::clamp<long long>(*v, INT32_MIN, INT32_MAX));
}

void SpinEdit::SetValue(int v) {
    const QString t = QString::number(std::clamp(v, min_, max_));
    if (edit_->text() != t) edit_->setText(t);
}

void SpinEdit::SetRange(int min, int max) {
    min_ = min;
    max_ = max;
}

QString SpinEdit::Text() const { return edit_->text(); }

void SpinEdit::Type(const QString& text) { edit_->setText(text); }

void SpinEdit::Exit() {
    const std::optional<long long> v = ReadTypedNumber(edit_->text());
    if (v && (*v < min_ || *v > max_)) SetValue(static_cast<int>(std::clamp<long long>(*v, min_, max_)));
    RunHandler(OnExit);
}

void SpinEdit::StepUp() {
    if (isEnabled()) SetValue(static_cast<int>(std::min<long long>(Value() + 0LL + increment_, max_)));
}

void SpinEdit::StepDown() {
    if (isEnabled()) SetValue(static_cast<int>(std::max<long long>(Value() + 0LL - increment_, min_)));
}

bool SpinEdit::eventFilter(QObject* o, QEvent* e) {
    if (o == edit_) {
        if (e->type() == QEvent::FocusOut) {
            if (FocusStaysInWindow(*edit_)) Exit();
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Up) { StepUp(); return true; }
            if (k->key() == Qt::Key_Down) { StepDown(); return true; }
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- Memo

Memo::Memo(QWidget* parent, const QString& name, int left, int top, int width, int height,
           bool readOnly)
    : QPlainTextEdit(parent) {
    Place(this, name, left, top, width, height);
    setReadOnly(readOnly);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

namespace {
// The paragraphs of text laid out at width: the lines and their total height.
struct MemoLayout {
    QStringList Lines;
    qreal Height = 0;
};

MemoLayout LayOutMemoText(const QString& text, const QFont& font, qreal width) {
    MemoLayout out;
    const qreal emptyLineHeight = QFontMetricsF(font).lineSpacing();
    const QStringList paragraphs = text.split('\n');
    for (const QString& para : paragraphs) {
        if (para.isEmpty()) {
            out.Lines << QString();
            out.Height += emptyLineHeight;
            continue;
        }
        QTextLayout layout(para, font);
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString s = para.mid(line.textStart(), line.textLength());
            while (s.endsWith(' ')) s.chop(1);
            out.Lines << s;
            out.Height += line.height();
        }
        layout.endLayout();
    }
    return out;
}
}  // namespace

QStringList Memo::ShownLines() const {
    // Lay each paragraph out at the width the box shows it at: the box less
    // its frame and the text's margins, and less the scroll bar while that
    // is shown. Computed from the geometry, so a hidden box counts the same.
    const qreal margin = document()->documentMargin();
    const qreal full = this->width() - 2 * frameWidth() - 2 * margin;
    const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    auto at = [&](bool withScrollBar) {
        return LayOutMemoText(toPlainText(), font(), std::max<qreal>(1.0, full - (withScrollBar ? scroll : 0)));
    };
    switch (verticalScrollBarPolicy()) {
    case Qt::ScrollBarAlwaysOn: return at(true).Lines;
    case Qt::ScrollBarAlwaysOff: return at(false).Lines;
    default: break;
    }
    // As needed: the bar shows once the text is taller than the box.
    const qreal room = this->height() - 2 * frameWidth() - 2 * margin;
    MemoLayout without = at(false);
    if (without.Height <= room) return without.Lines;
    return at(true).Lines;
}

// ---------------------------------------------------------------- StringGrid

StringGrid::StringGrid(QWidget* parent, const QString& name, int left, int top, int width,
                       int height, int cols, int rows)
    : QTableWidget(rows, cols, parent) {
    Place(this, name, left, top, width, height);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QString StringGrid::Cell(int col, int row) const {
    auto* it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::SetCell(int col, int row, const QString& text) {
    if (row >= rowCount()) setRowCount(row + 1);
    if (col >= columnCount()) setColumnCount(col + 1);
    auto* it = item(row, col);
    if (!it) {
        if (text.isEmpty()) return;
        setItem(row, col, new QTableWidgetItem(text));
    } else {
        it->setText(text);
    }
}

}  // namespace vindra
