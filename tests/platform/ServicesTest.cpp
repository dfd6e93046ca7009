// The real platform services: long work holds input and stops on a left
// press, fonts carry their styles and cell heights, the clock waits and the
// generator draws in range.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <stdexcept>

#include "platform/Controls.h"
#include "platform/QtServices.h"
#include "support/DialogDriver.h"
#include "support/Patience.h"

using namespace vindra;

namespace {

struct LongWorkForm : ::testing::Test {
    Form form{"F", "Test", 300, 200};
    Button* button = new Button(&form, "B", 0, 0, 80, 24, "Avbryt");
    Edit* edit = new Edit(&form, "E", 0, 40, 80, 20);
    int clicks = 0;
    QtLongWork work;

    void SetUp() override {
        button->OnClick = [this] { ++clicks; };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form, vindra::test::PatientMs));
        edit->setFocus();
    }
    void TearDown() override { form.hide(); }
    static bool Hourglass() {
        return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
};

TEST_F(LongWorkForm, ALeftPressStopsTheWorkAndReachesNoControlWhileOtherInputWaits) {
    {
        LongWorkScope scope(work);
        EXPECT_TRUE(Hourglass());
        EXPECT_FALSE(scope.LeftButtonPressed());
        QTest::keyClicks(edit, "42");
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(edit->Text(), "");  // nothing handled while the work runs
        EXPECT_TRUE(scope.LeftButtonPressed());
        EXPECT_EQ(clicks, 0);
    }
    EXPECT_FALSE(Hourglass());
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->Text(), "42");  // the keys came through afterwards
    EXPECT_EQ(clicks, 0);           // the press that stopped the work never did
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LongWorkForm, ADialogOpenedDuringTheWorkTakesItsOwnInputUnderTheArrow) {
    QtDialogs dialogs("Kavett Vindra");
    std::vector<Qt::CursorShape> cursors;  // over each dialog
    auto shape = [] {
        return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    };
    // Acts on the dialog once it is up, from inside its modal loop. A dialog
    // that the act leaves open is closed after a while, so that the test
    // fails instead of waiting for ever.
    auto whenUp = [&](const char* type, std::function<void(QWidget&)> act) {
        test::ActWhenUp<QWidget>(
            [type]() -> QWidget* {
                QWidget* up = QApplication::activeModalWidget();
                return up && up->inherits(type) ? up : nullptr;
            },
            [&, act](QWidget& up) {
                cursors.push_back(shape());
                act(up);
                QTimer::singleShot(vindra::test::PatientMs, &up, [up = &up] {
                    if (!up->isVisible()) return;
                    ADD_FAILURE() << up->metaObject()->className() << " took no input";
                    static_cast<QDialog*>(up)->done(0);
                });
            });
    };
    {
        LongWorkScope scope(work);
        QTest::keyClicks(edit, "9");  // held: the work runs
        whenUp("QMessageBox", [](QWidget& box) { QTest::keyClick(box.windowHandle(), Qt::Key_Return); });
        dialogs.Message("Fyll i poängen!");
        EXPECT_TRUE(Hourglass()) << "back to the hourglass after the message";

        whenUp("QMessageBox", [](QWidget& box) {
            for (QAbstractButton* b : static_cast<QMessageBox&>(box).buttons())
                if (b->text() == "Ja")
                    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, b->mapTo(&box, b->rect().center()));
        });
        EXPECT_EQ(dialogs.Ask("Ska systemet sparas?"), Reply::Yes);
        EXPECT_FALSE(scope.LeftButtonPressed()) << "a click in a dialog stops nothing";

        QFileDialog files(&form, "Öppna");
        files.setOption(QFileDialog::DontUseNativeDialog);
        whenUp("QFileDialog", [](QWidget& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Escape); });
        EXPECT_EQ(files.exec(), QDialog::Rejected);
        EXPECT_TRUE(Hourglass());
    }
    EXPECT_EQ(cursors, (std::vector<Qt::CursorShape>(3, Qt::ArrowCursor)));
    EXPECT_FALSE(Hourglass());
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->Text(), "") << "no held key is handed on after a dialog";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LongWorkForm, ALoopThatChecksBetweenStepsEndsOnAPressThatComesDuringIt) {
    // The press arrives while the loop runs, from the queue the checks look
    // at: it is sent once the loop has made its first step, however late
    // that comes on a busy machine.
    QElapsedTimer guard;
    guard.start();
    long steps = 0;
    bool stopped = false;
    {
        LongWorkScope scope(work);
        while (!(stopped = scope.LeftButtonPressed()) && guard.elapsed() < 10000)
            if (++steps == 1) QTimer::singleShot(0, &form, [this] { QTest::mousePress(button, Qt::LeftButton); });
    }
    EXPECT_TRUE(stopped);
    EXPECT_GT(steps, 0);
    QTest::mouseRelease(button, Qt::LeftButton);  // the player lets go after the loop
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isDown());
}

TEST_F(LongWorkForm, TheCursorComesBackWhenTheWorkFailsAndWhenItNests) {
    try {
        LongWorkScope outer(work);
        { LongWorkScope inner(work); }
        EXPECT_TRUE(Hourglass());  // the outer work still runs
        throw std::runtime_error("fel");
    } catch (const std::runtime_error&) {}
    EXPECT_FALSE(Hourglass());
    EXPECT_FALSE(work.LeftButtonPressed());  // outside long work: no press
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

// ---------------------------------------------------------------- message boxes

// The text below a message stands on a line of its own, between the message
// and OK, and can be selected by mouse and by keyboard; it stays plain text.
TEST(MessageBoxes, TheSelectableTextIsSelectedByMouseAndKeyboardAsPlainText) {
    QtDialogs dialogs("Kavett Vindra");
    const QString message = QString::fromUtf8("Öppna adressen nedan i webbläsaren:");
    const QString address = "https://spel.example/<b>betala</b>?id={42}";
    bool seen = false;
    auto check = [&](QMessageBox& box) {
        seen = true;
        auto* text = box.findChild<QLabel*>("qt_msgbox_label");
        auto* field = box.findChild<QLineEdit*>("SelectableText");
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        ASSERT_NE(text, nullptr);
        ASSERT_NE(field, nullptr);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(text->text(), message);
        EXPECT_EQ(text->textInteractionFlags(), Qt::NoTextInteraction);
        EXPECT_EQ(field->displayText(), address);
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_GE(field->y(), text->geometry().bottom());
        EXPECT_GE(ok->mapTo(&box, QPoint()).y(), field->geometry().bottom());
        EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(address)) << "shown whole";

        // OK has the focus; Tab reaches the field, and the cursor keys select.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box, vindra::test::PatientMs));
        EXPECT_TRUE(ok->hasFocus());
        QTest::keyClick(&box, Qt::Key_Tab);
        EXPECT_TRUE(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Home);
        EXPECT_EQ(field->selectedText().toStdString(), "");
        QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
        EXPECT_EQ(field->selectedText().toStdString(), address.toStdString()) << "by keyboard";

        // A drag across it.
        field->deselect();
        const QRect r = field->rect();
        QTest::mousePress(field, Qt::LeftButton, {}, QPoint(r.left() + 1, r.center().y()));
        QTest::mouseMove(field, QPoint(r.right() - 1, r.center().y()));
        QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(r.right() - 1, r.center().y()));
        EXPECT_EQ(field->selectedText().toStdString(), address.toStdString()) << "by mouse";
    };
    test::ActThenCloseWhenDialogUp<QMessageBox>(check, test::ActiveModal<QMessageBox>);
    dialogs.MessageWithSelectableText(message, address);
    EXPECT_TRUE(seen);
}

// ---------------------------------------------------------------- fonts and printer

TEST(Fonts, StylesAndACellHeightInScreenPixelsCarryOver) {
    FontDescription font{"Arial", 10, true, false, true, true};
    QFont q = ToQFont(font);
    EXPECT_TRUE(q.bold());
    EXPECT_FALSE(q.italic());
    EXPECT_TRUE(q.underline());
    EXPECT_TRUE(q.strikeOut());
    EXPECT_EQ(FromQFont(q), font);

    for (int cell : {13, 16, 24}) {
        font.Size = -cell;
        const int shown = QFontMetrics(ToQFont(font)).height();
        EXPECT_LE(shown, cell) << cell;
        EXPECT_GE(shown, cell - 2) << cell;
    }
}

// ---------------------------------------------------------------- clock and random

TEST(ClockAndRandom, TheWaitWaitsAndDrawsStayInRange) {
    QtClock clock;
    QElapsedTimer t;
    t.start();
    clock.Wait(20);
    EXPECT_GE(t.elapsed(), 20);
    EXPECT_LE(std::abs(clock.Now().secsTo(QDateTime::currentDateTime())), 1);

    MtRandom random;
    random.Randomize();
    for (int n : {0, -3}) EXPECT_EQ(random.Uniform(n), 0) << n;
    EXPECT_EQ(random.Uniform(1), 0);
    std::set<int> seen;
    for (int i = 0; i < 700; ++i) {
        const int d = random.Uniform(7);
        ASSERT_GE(d, 0);
        ASSERT_LT(d, 7);
        seen.insert(d);
    }
    EXPECT_EQ(seen.size(), 7u);
    // The same seed gives the same draws.
    MtRandom a, b;
    a.Seed(5);
    b.Seed(5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Uniform(1000), b.Uniform(1000));
}

// ---------------------------------------------------------------- spin button

TEST(SpinButtonControl, EachArrowRunsItsOwnHandlerAfterTakingTheFocus) {
    Form form("F", "Test", 200, 100);
    auto* edit = new Edit(&form, "E", 0, 0, 60, 20);
    auto* spin = new SpinButton(&form, "SpinButton1", 100, 0, 16, 24);
    QStringList log;
    edit->OnExit = [&] { log << "lämnad"; };
    spin->OnUpClick = [&] { log << "upp"; };
    spin->OnDownClick = [&] { log << "ner"; };
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, vindra::test::PatientMs));
    edit->setFocus();
    QTest::mouseClick(spin->UpArrow(), Qt::LeftButton);
    QTest::mouseClick(spin->DownArrow(), Qt::LeftButton);
    QTest::mouseClick(spin->UpArrow(), Qt::LeftButton);
    EXPECT_EQ(log, (QStringList{"lämnad", "upp", "ner", "upp"}));
    EXPECT_TRUE(spin->hasFocus());
    EXPECT_EQ(spin->UpArrow()->geometry(), QRect(0, 0, 16, 12));
    EXPECT_EQ(spin->DownArrow()->geometry(), QRect(0, 12, 16, 12));
    form.hide();
}
