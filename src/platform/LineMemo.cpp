/*
 * Holds the whole text as one UTF-8 string plus starts_, the byte offset of every line start.
 * SetText finds the lines in one pass over the bytes, and paintEvent lays out with QTextLayout
 * only the lines in view. The vertical scroll bar counts lines and the horizontal one pixels.
 * Their ranges come from pitch_ and widest_, which TakeFont refreshes on a font change and
 * MeasureWidestLine on new text, and UpdateScrollBars must follow either. The selection is a pair
 * of byte positions changed through Select, which repaints. The mouse handlers map points to
 * positions with PositionAt, and a timer keeps scrolling while a drag holds the pointer outside.
 */
#include "platform/LineMemo.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/Controls.h"

namespace vindra {

namespace {

// The room between the frame and the text, as the text memo leaves it.
constexpr int Margin = 4;
// While a drag holds the pointer outside the lines, one line per step.
constexpr int DragScrollMilliseconds = 50;
// Wider than any line: lines are never wrapped.
constexpr qreal UnwrappedWidth = 1.0e6;

}  // namespace

LineMemo::LineMemo(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QAbstractScrollArea(parent) {
    Place(this, name, left, top, width, height);
    // Strong focus lets both Tab and a click give the memo focus, which it needs to receive its
    // keys.
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The arrows scroll sideways by 20 pixels; the vertical single step of one line is set in
    // UpdateScrollBars.
    horizontalScrollBar()->setSingleStep(20);
    viewport()->setCursor(Qt::IBeamCursor);
    // Fills pitch_ and advances_ before any text is measured or laid out.
    TakeFont();
}

void LineMemo::SetText(std::string utf8) {
    text_ = std::move(utf8);
    starts_.clear();
    starts_.push_back(0);
    // For "ab\ncd\n" the starts are 0, 3 and 6: three lines, the last one empty.
    for (std::size_t i = text_.find('\n'); i != std::string::npos; i = text_.find('\n', i + 1))
        starts_.push_back(i + 1);
    // The old positions could lie past the end of the new text, so the selection is cleared.
    anchor_ = cursor_ = 0;
    dragging_ = false;
    dragScroll_.stop();
    // The widest line must be known before UpdateScrollBars sets the horizontal range from it.
    MeasureWidestLine();
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

std::string LineMemo::TakeText() {
    std::string text = std::move(text_);
    // SetText on an empty string sets starts_ back to {0}, so the memo stays consistent with the
    // moved-from text_.
    SetText(std::string());
    return text;
}

QString LineMemo::Line(int index) const {
    // An index out of range gives an empty string. The line never includes its '\n'.
    if (index < 0 || index >= LineCount()) return QString();
    return QString::fromUtf8(text_.data() + LineStart(index),
                             static_cast<qsizetype>(LineEnd(index) - LineStart(index)));
}

std::size_t LineMemo::LineEnd(int index) const {
    // For every line but the last, the byte before the next start is that line's '\n'.
    return index + 1 < LineCount() ? LineStart(index + 1) - 1 : text_.size();
}

int LineMemo::LineOf(std::size_t position) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return static_cast<int>(after - starts_.begin()) - 1;
}

std::size_t LineMemo::PositionOfColumn(int index, int column) const {
    // Counts bytes by encoding the first characters back to UTF-8. A column past the line's end is
    // clamped to the line's end. In "éa", column 1 is 2 bytes in.
    const std::size_t bytes = static_cast<std::size_t>(Line(index).left(column).toUtf8().size());
    return LineStart(index) + std::min(bytes, LineEnd(index) - LineStart(index));
}

int LineMemo::ColumnOf(int index, std::size_t position) const {
    const std::size_t start = LineStart(index);
    // Decodes the bytes from the line's start up to the position and counts UTF-16 units. The
    // position must not lie before the line's start.
    return static_cast<int>(QString::fromUtf8(text_.data() + start, static_cast<qsizetype>(position - start)).size());
}

QString LineMemo::SelectedText() const {
    // The selection may run either way, so the lower of the two positions begins it.
    const std::size_t from = std::min(anchor_, cursor_);
    return QString::fromUtf8(text_.data() + from, static_cast<qsizetype>(std::max(anchor_, cursor_) - from));
}

void LineMemo::SelectAll() {
    Select(0, text_.size());
    OfferSelection();
}

void LineMemo::Copy() const {
    if (HasSelection()) QGuiApplication::clipboard()->setText(SelectedText());
}

void LineMemo::OfferSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Where the system has no selection clipboard, nothing is offered.
    if (HasSelection() && clipboard->supportsSelection()) clipboard->setText(SelectedText(), QClipboard::Selection);
}

void LineMemo::Select(std::size_t anchor, std::size_t cursor) {
    // A drag often lands on the same position again; returning early avoids a repaint for each
    // such move.
    if (anchor == anchor_ && cursor == cursor_) return;
    anchor_ = anchor;
    cursor_ = cursor;
    viewport()->update();
}

QRect LineMemo::LineRect(int index) const {
    const int first = verticalScrollBar()->value();
    if (index < first || index >= LineCount()) return QRect();
    const int y = FirstLineTop() + (index - first) * pitch_;
    if (y >= viewport()->height()) return QRect();
    return QRect(0, y, viewport()->width(), pitch_);
}

int LineMemo::FirstLineTop() const { return verticalScrollBar()->value() == 0 ? Margin : 0; }

void LineMemo::LayOut(QTextLayout& layout, int index) const {
    layout.setText(Line(index));
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        // The leading is included so each laid-out line is as tall as the font's line spacing,
        // which pitch_ is built from.
        line.setLeadingIncluded(true);
        line.setLineWidth(UnwrappedWidth);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

std::size_t LineMemo::PositionAt(QPoint point, bool onCharacter) const {
    const int below = point.y() - FirstLineTop();
    // Rounded down, above the first line too.
    const int step = below >= 0 ? below / pitch_ : -((pitch_ - 1 - below) / pitch_);
    // A point beyond the text takes the first or the last line.
    const int index = std::clamp(verticalScrollBar()->value() + step, 0, LineCount() - 1);
    QTextLayout layout;
    LayOut(layout, index);
    // Viewport x is turned into layout x: the margin is taken off and the sideways scroll is added
    // back.
    const qreal x = point.x() - Margin + horizontalScrollBar()->value();
    const QTextLine line = layout.lineAt(0);
    const int column =
        line.xToCursor(x, onCharacter ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters);
    return PositionOfColumn(index, std::max(column, 0));
}

void LineMemo::TakeFont() {
    const QFontMetricsF metrics(font());
    // The text memo gives each line its line spacing, rounded up to pixels.
    pitch_ = std::max(1, static_cast<int>(std::ceil(metrics.lineSpacing())));
    // The advances of code points 0 to 127 let MeasureWidestLine sum ASCII lines without laying
    // them out.
    for (int c = 0; c < 128; ++c) advances_[static_cast<std::size_t>(c)] = metrics.horizontalAdvance(QChar(c));
    MeasureWidestLine();
    // The line height and the widths have both changed, so the ranges and the picture are renewed.
    UpdateScrollBars();
    viewport()->update();
}

void LineMemo::MeasureWidestLine() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
    auto measured = [this](int index) {
        QTextLayout layout;
        LayOut(layout, index);
        return layout.lineAt(0).naturalTextWidth();
    };
    qreal widest = 0;
    int widestIndex = 0;
    for (int index = 0; index < LineCount(); ++index) {
        qreal width = 0;
        bool beyondAscii = false;
        // ASCII bytes add their cached advance. Any byte of 128 or more is part of a multi-byte
        // character, so the whole line is laid out instead.
        for (std::size_t i = LineStart(index), end = LineEnd(index); i < end; ++i) {
            if (bytes[i] < 128)
                width += advances_[bytes[i]];
            else
                beyondAscii = true;
        }
        if (beyondAscii) width = measured(index);
        if (width > widest) {
            widest = width;
            widestIndex = index;
        }
    }
    // Kerning can make a line a little wider than its advances.
    widest_ = std::max(widest, measured(widestIndex));
}

void LineMemo::UpdateScrollBars() {
    // Whole lines in view, a margin above and below and a pixel free under
    // the last line, as the text memo counts them.
    const int shown = std::max(1, (viewport()->height() - 2 * Margin - 1) / pitch_);
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, LineCount() - shown));
    v->setPageStep(shown);
    v->setSingleStep(1);
    const int width = viewport()->width();
    // A widest line of 500.3 pixels gives 501 + 8 = 509. In a 400-pixel viewport the range is then
    // 0 to 109.
    const int full = static_cast<int>(std::ceil(widest_)) + 2 * Margin;
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, full - width));
    h->setPageStep(width);
}

bool LineMemo::event(QEvent* e) {
    // The keys the memo answers itself go to it before any shortcut of the window.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy) ||
            key->matches(QKeySequence::MoveToStartOfDocument) || key->matches(QKeySequence::MoveToEndOfDocument)) {
            // Accepting the override makes Qt deliver the key to keyPressEvent instead of firing a
            // matching window shortcut.
            e->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void LineMemo::paintEvent(QPaintEvent* e) {
    QPainter painter(viewport());
    painter.setPen(palette().text().color());
    const QRect area = e->rect();
    const int first = verticalScrollBar()->value();
    const qreal x = Margin - horizontalScrollBar()->value();

    const std::size_t from = std::min(anchor_, cursor_);
    const std::size_t to = std::max(anchor_, cursor_);
    QTextLayout::FormatRange selected;
    // The focus handlers repaint, so the selection changes between its active and inactive colours
    // as focus comes and goes.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    selected.format.setBackground(palette().brush(group, QPalette::Highlight));
    selected.format.setForeground(palette().brush(group, QPalette::HighlightedText));
    QStyleOption option;
    option.initFrom(this);
    // On styles that ask for it, a selection that takes a line's end is filled out to the
    // viewport's right edge.
    if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, this))
        selected.format.setProperty(QTextFormat::FullWidthSelection, true);

    QTextLayout layout;
    for (int index = first, y = FirstLineTop(); index < LineCount() && y <= area.bottom(); ++index, y += pitch_) {
        // Lines above the exposed area are stepped over but still counted, so y stays right.
        if (y + pitch_ <= area.top()) continue;
        LayOut(layout, index);
        QList<QTextLayout::FormatRange> ranges;
        const std::size_t start = LineStart(index);
        const std::size_t end = LineEnd(index);
        // A selection that comes from an earlier line starts before this
        // one, and one that goes on past it takes its line end too: the
        // layout then fills the line's whole text as one block.
        const bool pastEnd = to > end && index + 1 < LineCount();
        if (to > start && from <= end && (pastEnd || to > from)) {
            selected.start = from < start ? -1 : ColumnOf(index, from);
            const int last = pastEnd ? static_cast<int>(Line(index).size()) + 1 : ColumnOf(index, to);
            selected.length = last - selected.start;
            // An empty range, such as a selection that starts exactly at a line's end and goes no
            // further, draws nothing.
            if (selected.length > 0) ranges.append(selected);
        }
        layout.draw(&painter, QPointF(x, y), ranges);
    }
}

void LineMemo::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // A new height changes how many lines fit, and a new width changes the sideways range.
    UpdateScrollBars();
}

void LineMemo::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    // A font set on the memo or inherited from its parent changes the line height and all line
    // widths.
    if (e->type() == QEvent::FontChange) TakeFont();
}

void LineMemo::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();  // the selection takes the active colours
}

void LineMemo::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

void LineMemo::keyPressEvent(QKeyEvent* e) {
    QScrollBar* v = verticalScrollBar();
    if (e->matches(QKeySequence::SelectAll)) {
        SelectAll();
    } else if (e->matches(QKeySequence::Copy)) {
        Copy();
    } else if (e->matches(QKeySequence::MoveToStartOfDocument) ||
               (e->key() == Qt::Key_Home && e->modifiers() == Qt::NoModifier)) {
        // Home and End only scroll; the memo has no text cursor to move.
        v->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (e->matches(QKeySequence::MoveToEndOfDocument) ||
               (e->key() == Qt::Key_End && e->modifiers() == Qt::NoModifier)) {
        v->triggerAction(QAbstractSlider::SliderToMaximum);
    } else if (e->key() == Qt::Key_Space && (e->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        v->triggerAction(e->modifiers() & Qt::ShiftModifier ? QAbstractSlider::SliderPageStepSub
                                                            : QAbstractSlider::SliderPageStepAdd);
    } else {
        // The arrows and the page keys scroll; any other key is the window's.
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    e->accept();
}

void LineMemo::mousePressEvent(QMouseEvent* e) {
    // Other buttons neither select nor begin a drag.
    if (e->button() != Qt::LeftButton) return;
    const QPoint point = e->position().toPoint();
    const std::size_t at = PositionAt(point);
    // Shift keeps the old anchor, so the selection is extended to the click.
    Select(e->modifiers() & Qt::ShiftModifier ? anchor_ : at, at);
    dragging_ = true;
    dragPoint_ = point;
}

void LineMemo::mouseMoveEvent(QMouseEvent* e) {
    // If the left button is no longer held, as when its release went elsewhere, moves select
    // nothing.
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return;
    dragPoint_ = e->position().toPoint();
    Select(anchor_, PositionAt(dragPoint_));
    // The timer is started only when idle, because restarting it on every move would hold off its
    // first step.
    if (viewport()->rect().contains(dragPoint_))
        dragScroll_.stop();
    else if (!dragScroll_.isActive())
        dragScroll_.start(DragScrollMilliseconds, this);
}

void LineMemo::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    dragScroll_.stop();
    OfferSelection();
}

void LineMemo::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Taking the character under the pointer means a click on the right half of a word's last
    // letter still picks that word.
    const std::size_t at = PositionAt(e->position().toPoint(), true);
    const int index = LineOf(at);
    const QString line = Line(index);
    const int column = ColumnOf(index, at);
    if (column >= line.size()) return;  // past the end of the line
    // The word (or the run of blanks, or the sign) the character belongs to:
    // from the last boundary at or before it to the first one after it.
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, line);
    words.setPosition(column);
    // In "ab cd" at column 4 ('d'), the previous boundary is 3 and the next is 5, so "cd" is
    // selected.
    const qsizetype first = words.isAtBoundary() ? column : words.toPreviousBoundary();
    words.setPosition(column);
    const qsizetype last = words.toNextBoundary();
    Select(PositionOfColumn(index, static_cast<int>(std::max<qsizetype>(first, 0))),
           PositionOfColumn(index, static_cast<int>(last < 0 ? line.size() : last)));
    // The press before the double-click began a drag; ending it keeps a following move from
    // changing the word's selection.
    dragging_ = false;
    OfferSelection();
}

void LineMemo::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("&Kopiera\t") +
                                   QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    copy->setObjectName(QStringLiteral("edit-copy"));
    // Copy is offered only with a selection, and Select All only when there is text.
    copy->setEnabled(HasSelection());
    connect(copy, &QAction::triggered, this, [this] { Copy(); });
    menu.addSeparator();
    QAction* all = menu.addAction(QStringLiteral("Markera alla\t") +
                                  QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText));
    all->setObjectName(QStringLiteral("select-all"));
    all->setEnabled(!text_.empty());
    connect(all, &QAction::triggered, this, [this] { SelectAll(); });
    menu.exec(e->globalPos());
}

void LineMemo::timerEvent(QTimerEvent* e) {
    // Timers other than the drag scroll belong to the base class.
    if (e->timerId() != dragScroll_.timerId()) {
        QAbstractScrollArea::timerEvent(e);
        return;
    }
    DragScrollStep();
}

void LineMemo::DragScrollStep() {
    const QRect inside = viewport()->rect();
    // Each step moves one line up or down and 20 pixels sideways, towards the pointer.
    if (dragPoint_.y() < inside.top())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (dragPoint_.y() > inside.bottom())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (dragPoint_.x() < inside.left())
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (dragPoint_.x() > inside.right())
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // After scrolling, the same pointer lies over other text, so the selection is extended again.
    Select(anchor_, PositionAt(dragPoint_));
}

}  // namespace vindra
