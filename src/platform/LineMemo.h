#pragma once
// A read-only memo for long lists: it keeps its text as one UTF-8 string
// with the start of every line and draws only the lines in view, so that
// filling it with a few hundred thousand lines costs one pass over the text,
// where a text document would first lay out every line. To the player it is the
// read-only memo: the wheel, the scroll bars and the keys scroll it, the
// mouse selects (press and drag, shift-click extends, a double-click takes a
// word), Ctrl+A selects everything, Ctrl+C and the menu copy the selection
// as plain text, and nothing can be typed. Lines are not wrapped: a line
// wider than the box scrolls sideways.

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <string>
#include <vector>

class QTextLayout;

namespace vindra {

class LineMemo : public QAbstractScrollArea {
public:
    LineMemo(QWidget* parent, const QString& name, int left, int top, int width, int height);

    // Replaces the text, UTF-8 with lines ending at '\n'; the memo then
    // shows its first line with nothing selected. The text is taken over,
    // not copied.
    void SetText(std::string utf8);
    void SetText(const QString& text) { SetText(text.toStdString()); }
    QString Text() const { return QString::fromStdString(text_); }
    // Hands the text over and is left empty: the next text can be built in
    // its memory.
    std::string TakeText();
    // A text always has one line, an empty text an empty one.
    int LineCount() const { return static_cast<int>(starts_.size()); }
    QString Line(int index) const;  // index from 0

    // The selection runs from the anchor, where it was begun, to the cursor;
    // both are byte positions in the UTF-8 text.
    bool HasSelection() const { return anchor_ != cursor_; }
    std::size_t CursorPosition() const { return cursor_; }
    QString SelectedText() const;
    void SelectAll();
    // Puts the selection on the clipboard; with nothing selected the
    // clipboard keeps what it holds.
    void Copy() const;

    // Where a line stands in the viewport, as wide as the viewport; an empty
    // rectangle while the line is scrolled out of view.
    QRect LineRect(int index) const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    std::size_t LineStart(int index) const { return starts_[static_cast<std::size_t>(index)]; }
    std::size_t LineEnd(int index) const;  // the position of its '\n', or the text's end
    int LineOf(std::size_t position) const;
    // Between a byte position within a line and a character (UTF-16) column
    // of the line as shown.
    std::size_t PositionOfColumn(int index, int column) const;
    int ColumnOf(int index, std::size_t position) const;
    // The top of the first line shown: the margin above the text shows only
    // while the list is at its top.
    int FirstLineTop() const;
    // Lays one line out as it is drawn, at x 0 and y 0.
    void LayOut(QTextLayout& layout, int index) const;
    // The text position under a point of the viewport; a point above or
    // below the lines shown takes the line there, clamped to the text.
    // onCharacter: the character the point is over, else the gap between
    // characters nearest to it.
    std::size_t PositionAt(QPoint point, bool onCharacter = false) const;
    // Takes the line height and the character advances of the font, then
    // measures the lines again.
    void TakeFont();
    // Finds the widest line once per text and font: the advances of the
    // characters summed, the widest line then measured as drawn.
    void MeasureWidestLine();
    void UpdateScrollBars();
    void Select(std::size_t anchor, std::size_t cursor);
    // Offers a finished selection to the window system's selection
    // clipboard, where the system has one (a middle click pastes it).
    void OfferSelection() const;
    // Scrolls one step towards the pointer while a drag holds it outside
    // the viewport, and extends the selection to it.
    void DragScrollStep();

    std::string text_;
    std::vector<std::size_t> starts_{0};
    qreal widest_ = 0;
    int pitch_ = 1;                      // the height of a line in pixels
    std::array<qreal, 128> advances_{};  // per ASCII character of the font
    std::size_t anchor_ = 0;
    std::size_t cursor_ = 0;
    bool dragging_ = false;
    QPoint dragPoint_;
    QBasicTimer dragScroll_;
};

}  // namespace vindra
