#include "platform/Controls.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <optional>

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
}  // namespace

bool FocusStaysInWindow(const QWidget& control) {
    // While the focus moves, the toolkit already names the new focus widget.
    const QWidget* next = QApplication::focusWidget();
    return next && next != &control && next->window() == control.window();
}

void Place(QWidget* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(left, top, width, height);
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent, const QString& name, int left, int top, int width, int height, const QString& caption)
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

void Label::SetCentered(bool centered) { setAlignment(centered ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop)); }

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

Shape::Shape(QWidget* parent, const QString& name, int left, int top, int width, int height, Kind kind)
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

Button::Button(QWidget* parent, const QString& name, int left, int top, int width, int height, const QString& caption)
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

SpinButton::SpinButton(QWidget* parent, const QString& name, int left, int top, int width, int height)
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

CheckBox::CheckBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   const QString& caption)
    : QCheckBox(caption, parent) {
    Place(this, name, left, top, width, height);
    // A click takes the focus before the tick changes, so the exit handler
    // of the edit that had it runs first.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QCheckBox::toggled, this, [this] { RunHandler(OnClick); });
}

RadioButton::RadioButton(QWidget* parent, const QString& name, int left, int top, int width, int height,
                         const QString& caption)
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

ScrollBar::ScrollBar(QWidget* parent, const QString& name, int left, int top, int width, int height, Qt::Orientation o,
                     int min, int max, int largeStep)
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

Edit::Edit(QWidget* parent, const QString& name, int left, int top, int width, int height, const QString& text)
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

SpinEdit::SpinEdit(QWidget* parent, const QString& name, int left, int top, int width, int height, int min, int max,
                   int value, int increment)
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
            if (k->key() == Qt::Key_Up) {
                StepUp();
                return true;
            }
            if (k->key() == Qt::Key_Down) {
                StepDown();
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- Memo

Memo::Memo(QWidget* parent, const QString& name, int left, int top, int width, int height, bool readOnly)
    : QPlainTextEdit(parent) {
    Place(this, name, left, top, width, height);
    setReadOnly(readOnly);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

std::vector<WrappedLine> WrapParagraphs(const QString& text, const QFont& font, qreal width, qsizetype maxLines) {
    std::vector<WrappedLine> lines;
    const qreal emptyLineHeight = QFontMetricsF(font).lineSpacing();
    for (const QString& para : text.split('\n')) {
        if (para.isEmpty()) {
            lines.push_back({QString(), emptyLineHeight});
        } else {
            QTextLayout layout(para, font);
            QTextOption opt;
            opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(opt);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                lines.push_back({para.mid(line.textStart(), line.textLength()), line.height()});
            }
            layout.endLayout();
        }
        if (static_cast<qsizetype>(lines.size()) > maxLines) break;
    }
    return lines;
}

namespace {
// The paragraphs of text laid out at width: the lines, without trailing
// blanks, and their total height.
struct MemoLayout {
    QStringList Lines;
    qreal Height = 0;
};

MemoLayout LayOutMemoText(const QString& text, const QFont& font, qreal width) {
    MemoLayout out;
    for (const WrappedLine& line : WrapParagraphs(text, font, width)) {
        QString s = line.Text;
        while (s.endsWith(' ')) s.chop(1);
        out.Lines << s;
        out.Height += line.Height;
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

StringGrid::StringGrid(QWidget* parent, const QString& name, int left, int top, int width, int height, int cols,
                       int rows)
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
