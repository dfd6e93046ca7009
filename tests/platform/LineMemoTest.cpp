// The memo for long lists, driven as a player drives it: it draws its lines
// as the text memo draws them, the mouse and Ctrl+A select, Ctrl+C and the
// menu copy exactly the selection, the keys, the wheel and a drag past its
// edge scroll it, a click gives it the focus and no key changes its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <utility>

#include "platform/Controls.h"
#include "platform/LineMemo.h"
#include "support/DialogDriver.h"
#include "support/Patience.h"
#include "support/Pictures.h"

using namespace vindra;

namespace {

// n lines as the row list writes them, under its two heading lines.
QString ListLines(int n) {
    QStringList lines{"Ej reducerat", ""};
    for (int r = 1; r <= n; ++r) lines << QString("%1.   %2-0    F-2").arg(r, 5).arg(r % 10);
    return lines.join('\n');
}

QFont Arial12() {
    QFont arial("Arial");
    arial.setPixelSize(12);
    return arial;
}

// Once a popup menu is up, act on it (from inside its own event loop).
void WhenMenuUp(std::function<void(QMenu&)> act) {
    test::ActWhenUp<QMenu>(
        [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible() ? menu : nullptr;
        },
        std::move(act));
}

class LineMemoTest : public ::testing::Test {
protected:
    Form form{"Lista", "Lista", 248, 492};
    QLineEdit* other = new QLineEdit(&form);  // somewhere else to have the focus
    LineMemo* memo = new LineMemo(&form, "Memo1", 8, 68, 232, 416);

    LineMemoTest() {
        other->setGeometry(8, 8, 100, 21);
        memo->setFont(Arial12());
    }
    ~LineMemoTest() override { form.hide(); }

    void ShowActive() {
        form.Show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form, vindra::test::PatientMs));
    }
    QWidget* View() const { return memo->viewport(); }
    QScrollBar* Bar() const { return memo->verticalScrollBar(); }
    // Left of a line's first character, and right of its last.
    QPoint Before(int line) const { return {1, memo->LineRect(line).center().y()}; }
    QPoint After(int line) const {
        const QRect r = memo->LineRect(line);
        return {r.right() - 1, r.center().y()};
    }
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(View(), Qt::LeftButton, {}, from);
        QTest::mouseMove(View(), to);
        QTest::mouseRelease(View(), Qt::LeftButton, {}, to);
    }
    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(memo, key, modifiers); }
};

// Line height, left margin, font and the selection's colours: the list looks
// as the text memo with the same text looks, at its top, scrolled, and with
// the same drag selecting in both.
TEST_F(LineMemoTest, DrawsItsLinesAsTheTextMemoDoes) {
    auto* textMemo = new Memo(&form, "Memo2", 8, 68, 232, 416);
    textMemo->setFont(Arial12());
    // A first line beyond ASCII, where the selection begins.
    const QString text = "Räknade rader: åäö ÅÄÖ é\n" + ListLines(300);
    textMemo->SetText(text);
    memo->SetText(text);
    ShowActive();
    ASSERT_EQ(memo->viewport()->size(), textMemo->viewport()->size());
    EXPECT_EQ(Bar()->maximum(), textMemo->verticalScrollBar()->maximum());
    EXPECT_EQ(Bar()->pageStep(), textMemo->verticalScrollBar()->pageStep());

    auto same = [&](const char* when) {
        other->setFocus();  // both draw their selection unfocused
        QApplication::processEvents();
        const QImage mine = memo->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage theirs = textMemo->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (mine != theirs) {
            mine.save(test::PicturePath(QString("LineMemo-%1.png").arg(when)));
            theirs.save(test::PicturePath(QString("LineMemo-%1-text-memo.png").arg(when)));
        }
        EXPECT_TRUE(mine == theirs) << when;
    };
    same("top");
    // From the middle of the first line to the middle of line 5, in both.
    const QPoint from(60, memo->LineRect(0).center().y());
    const QPoint to(60, memo->LineRect(5).center().y());
    Drag(from, to);
    QTest::mousePress(textMemo->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(textMemo->viewport(), to);
    QTest::mouseRelease(textMemo->viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(memo->SelectedText(), textMemo->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'));
    same("selected");
    Bar()->setValue(7);
    textMemo->verticalScrollBar()->setValue(7);
    same("scrolled");
    Bar()->setValue(Bar()->maximum());
    textMemo->verticalScrollBar()->setValue(Bar()->maximum());
    same("end");
}

TEST_F(LineMemoTest, CtrlAThenCtrlCCopiesTheWholeText) {
    const struct {
        const char* Name;
        QString Text;
    } cases[] = {
        {"the cap of rows", ListLines(200000)},
        {"an empty last line", "Ej reducerat\n"},
        {"one line", "Det finns inga rader."},
    };
    ShowActive();
    for (const auto& c : cases) {
        memo->SetText(c.Text);
        QGuiApplication::clipboard()->setText("before");
        QTest::mouseClick(View(), Qt::LeftButton, {}, Before(0));
        Key(Qt::Key_C, Qt::ControlModifier);  // nothing selected: the clipboard stays
        EXPECT_EQ(Clipboard(), "before") << c.Name;
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(Clipboard() == c.Text) << c.Name << ": " << Clipboard().size() << " characters";
    }
}

// A drag, a shift-click and a double-click each select what they cover; the
// copy holds those lines with '\n' between them and nothing more.
TEST_F(LineMemoTest, MouseSelectionCopiesTheLinesCovered) {
    memo->SetText(ListLines(50));
    ShowActive();
    Drag(Before(3), After(5));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "    2.   2-0    F-2\n    3.   3-0    F-2\n    4.   4-0    F-2");

    // Backwards, from the end of a line up to the start of an earlier one.
    Drag(After(4), Before(2));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "    1.   1-0    F-2\n    2.   2-0    F-2\n    3.   3-0    F-2");

    QTest::mouseClick(View(), Qt::LeftButton, {}, Before(0));
    QTest::mouseClick(View(), Qt::LeftButton, Qt::ShiftModifier, After(2));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "Ej reducerat\n\n    1.   1-0    F-2");

    // A plain click drops the selection; a double-click takes one word.
    QTest::mouseClick(View(), Qt::LeftButton, {}, Before(1));
    EXPECT_FALSE(memo->HasSelection());
    QTest::mouseDClick(View(), Qt::LeftButton, {}, QPoint(6, memo->LineRect(0).center().y()));
    EXPECT_EQ(memo->SelectedText(), "Ej");
}

TEST_F(LineMemoTest, ContextMenuCopiesTheSelectionInSwedish) {
    memo->SetText(ListLines(20));
    ShowActive();
    Drag(Before(1), After(2));
    QGuiApplication::clipboard()->setText("before");
    QStringList texts;
    WhenMenuUp([&](QMenu& menu) {
        for (QAction* a : menu.actions())
            if (!a->isSeparator()) texts << a->text() + (a->isEnabled() ? "" : " (av)");
        QAction* copy = menu.findChild<QAction*>("edit-copy");
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(copy).center());
    });
    const QPoint at = After(2);
    QContextMenuEvent press(QContextMenuEvent::Mouse, at, View()->mapToGlobal(at));
    QApplication::sendEvent(View(), &press);
    EXPECT_EQ(texts, (QStringList{"&Kopiera\tCtrl+C", "Markera alla\tCtrl+A"}));
    EXPECT_EQ(Clipboard(), "\n    1.   1-0    F-2");
}

TEST_F(LineMemoTest, KeysAndWheelScroll) {
    memo->SetText(ListLines(1000));
    ShowActive();
    QTest::mouseClick(View(), Qt::LeftButton, {}, Before(0));
    const int page = Bar()->pageStep();
    const int last = Bar()->maximum();
    ASSERT_GT(page, 10);
    ASSERT_EQ(last, memo->LineCount() - page);
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Value;
    } steps[] = {
        {Qt::Key_Down, {}, 1},
        {Qt::Key_Down, {}, 2},
        {Qt::Key_Up, {}, 1},
        {Qt::Key_PageDown, {}, 1 + page},
        {Qt::Key_PageUp, {}, 1},
        {Qt::Key_End, {}, last},
        {Qt::Key_Home, {}, 0},
        {Qt::Key_End, Qt::ControlModifier, last},
        {Qt::Key_Home, Qt::ControlModifier, 0},
        {Qt::Key_Space, {}, page},
        {Qt::Key_Space, Qt::ShiftModifier, 0},
    };
    for (const auto& s : steps) {
        Key(s.Key, s.Modifiers);
        EXPECT_EQ(Bar()->value(), s.Value) << QKeySequence(s.Key | s.Modifiers).toString().toStdString();
    }
    // One notch of the wheel is three lines.
    auto wheel = [&](int notches) {
        const QPoint at = View()->rect().center();
        QWheelEvent turn(at, View()->mapToGlobal(at), {}, QPoint(0, -120 * notches), Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(View(), &turn);
    };
    wheel(2);
    EXPECT_EQ(Bar()->value(), 2 * QApplication::wheelScrollLines());
    wheel(-1);
    EXPECT_EQ(Bar()->value(), QApplication::wheelScrollLines());
}

// At the end of the list, by End or by the scroll bar, the last line stands
// whole in the box, and a drag over it copies exactly that line.
TEST_F(LineMemoTest, TheEndShowsTheLastLine) {
    memo->SetText(ListLines(200000));
    ShowActive();
    const int last = memo->LineCount() - 1;
    for (bool byKey : {true, false}) {
        Bar()->setValue(0);
        if (byKey) {
            QTest::mouseClick(View(), Qt::LeftButton, {}, Before(0));
            Key(Qt::Key_End);
        } else {
            Bar()->triggerAction(QAbstractSlider::SliderToMaximum);
        }
        const QRect r = memo->LineRect(last);
        ASSERT_FALSE(r.isEmpty()) << byKey;
        EXPECT_TRUE(View()->rect().contains(r)) << byKey;
        EXPECT_TRUE(memo->LineRect(last + 1).isEmpty());
        Drag(Before(last), After(last));
        Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), "200000.   0-0    F-2") << byKey;
    }
}

// Held below the box, a drag scrolls on and selects into the lines it brings.
TEST_F(LineMemoTest, DragPastTheBottomScrollsOn) {
    memo->SetText(ListLines(1000));
    ShowActive();
    const QPoint below(50, View()->height() + 20);
    QTest::mousePress(View(), Qt::LeftButton, {}, Before(0));
    QTest::mouseMove(View(), below);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Bar()->value() >= 5; }, vindra::test::PatientMs));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, below);
    const int scrolled = Bar()->value();
    QTest::qWait(200);
    EXPECT_EQ(Bar()->value(), scrolled) << "scrolled on after the release";
    const QString selected = memo->SelectedText();
    EXPECT_TRUE(selected.startsWith("Ej reducerat\n\n    1.   1-0"));
    EXPECT_GT(selected.count('\n'), Bar()->pageStep());
}

// With line 10 at the top, a drag from line 12 up to a point above the view
// selects from the line that stands there, rounded down: a pixel above is
// line 9, a line and a pixel above is line 8. Press, move and release come
// without a turn of the event loop, so the list does not scroll meanwhile.
TEST_F(LineMemoTest, ADragAboveTheViewSelectsFromTheLineAboveTheTop) {
    memo->SetText(ListLines(50));
    ShowActive();
    const int pitch = memo->LineRect(0).height();
    const struct {
        int Y;  // in the view, whose first line is line 10
        int FirstLine;
    } cases[] = {
        {0, 10},
        {-1, 9},
        {-pitch - 1, 8},
    };
    for (const auto& c : cases) {
        Bar()->setValue(10);
        Drag(Before(12), QPoint(1, c.Y));
        EXPECT_EQ(Bar()->value(), 10) << c.Y;
        Key(Qt::Key_C, Qt::ControlModifier);
        QString lines;
        for (int i = c.FirstLine; i < 12; ++i) lines += memo->Line(i) + '\n';
        EXPECT_EQ(Clipboard().toStdString(), lines.toStdString()) << c.Y;
    }
}

// A click takes the focus from elsewhere in the window; no key, cut or paste
// changes the text.
TEST_F(LineMemoTest, ClickGivesTheFocusAndNothingEditsTheText) {
    const QString text = ListLines(10);
    memo->SetText(text);
    ShowActive();
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    QTest::mouseClick(View(), Qt::LeftButton, {}, After(2));
    EXPECT_TRUE(memo->hasFocus());

    QGuiApplication::clipboard()->setText("klistrat");
    Key(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(memo, "abc 1");
    for (Qt::Key k : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Tab}) QTest::keyClick(memo, k);
    memo->setFocus();
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), text);
    EXPECT_EQ(Clipboard(), "klistrat");
}

// Lines are not wrapped: one wider than the box brings the horizontal
// scroll bar, which reaches the line's end; without one there is no bar.
TEST_F(LineMemoTest, AWideLineScrollsSideways) {
    memo->SetText(ListLines(10));
    ShowActive();
    EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
    const QString wide = QString("Lång rad ").repeated(12).trimmed();
    memo->SetText("Ej reducerat\n" + wide + "\nkort");
    QApplication::processEvents();
    ASSERT_TRUE(memo->horizontalScrollBar()->isVisible());
    EXPECT_EQ(memo->LineCount(), 3);
    QTest::mouseClick(View(), Qt::LeftButton, {}, Before(1));
    memo->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QTest::mouseClick(View(), Qt::LeftButton, Qt::ShiftModifier, After(1));
    EXPECT_EQ(memo->SelectedText(), wide);
    // A new text comes back to the left edge and the top.
    memo->SetText(wide);
    EXPECT_EQ(memo->horizontalScrollBar()->value(), 0);
    EXPECT_FALSE(memo->HasSelection());
}

}  // namespace
