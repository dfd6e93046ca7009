#pragma once
// Every window made as at start, the main window shown offscreen, modal
// windows not waiting; helpers that drive an editor as the player does:
// mouse clicks on its cells and boxes, keys typed into its spin edits.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QTest>
#include <memory>

#include "app/Startup.h"
#include "coordination/EngineResults.h"
#include "mainwindow/Huvf.h"
#include "model/RowEngine.h"
#include "model/SystemModel.h"
#include "platform/Colors.h"
#include "support/Patience.h"
#include "support/TestDoubles.h"
#include "support/XWindows.h"

namespace vindra::test {

// ---- Driving a window as the player does ----

template <typename T = Label>
T* Find(Form& form, const QString& name) {
    T* c = form.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// A left click with the mouse in the middle of the control.
inline void Click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
}
inline void Click(Form& form, const QString& name) { Click(Find<QWidget>(form, name)); }

// Typing replaces the text; the value is checked when the field is left.
inline void Type(SpinEdit* s, const QString& text) {
    ASSERT_NE(s, nullptr);
    s->LineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(s->LineEdit(), Qt::Key_Backspace);
    else
        QTest::keyClicks(s->LineEdit(), text);
}
// Leaving the field for another control of the same window.
inline void Leave(SpinEdit* s) { s->Exit(); }
inline void Enter(SpinEdit* s, const QString& text) {
    Type(s, text);
    Leave(s);
}
inline void Enter(Form& form, const QString& name, const QString& text) { Enter(Find<SpinEdit>(form, name), text); }

class EditorTest : public ::testing::Test {
protected:
    std::unique_ptr<SystemModel> Model = CreateModel();
    FakeServices Services;
    AppContext Ctx{*Model, Services.All};
    TVindra* W = nullptr;

    void SetUp() override {
        CreateAllWindows(Ctx);
        W = Ctx.Vindra;
        W->Show();
        // A window opened modally is shown and activated, and the test goes on.
        Form::ModalHook() = [](Form& f) {
            f.Show();
            f.Activate();
        };
    }
    void TearDown() override {
        Form::ModalHook() = [](Form&) {};
        DestroyAllWindows(Ctx);
    }

    // Moves the window's frame to at, as the program places windows, and
    // waits until the screen shows it there (a window manager, when one
    // runs, moves it in its own time).
    static void MoveWindow(Form& window, QPoint at) {
        window.MoveFrameTo(at);
        EXPECT_TRUE(FrameLies(window, [&](const QRect& frame) { return frame.topLeft() == at; }));
    }
    void MoveMainWindow(QPoint at) { MoveWindow(*W, at); }
    // Whether the window's frame lies at offset from the main window's frame,
    // as the screen shows them, once the window manager has framed it.
    static bool FrameLiesAt(QWidget& window, QWidget& by, QPoint offset) {
        return FrameLies(
            window, [&](const QRect& frame) { return frame.topLeft() == XFrameOf(by).Geometry.topLeft() + offset; });
    }
    // Whether the window's frame, as the screen shows it, comes to satisfy
    // where (waits for the window manager to frame and place it).
    template <typename Where>
    static bool FrameLies(QWidget& window, Where where) {
        return QTest::qWaitFor(
            [&] {
                const XFrame w = XFrameOf(window);
                return (!WindowManagerRuns() || w.Framed) && where(w.Geometry);
            },
            PatientMs);
    }

    // Opens an editor modeless, as the tests need it on screen, and runs its
    // activation.
    void Open(Form& editor) {
        editor.Show();
        editor.Activate();
    }

    // Two matches, every goal of the four teams marked: 11^4 = 14641 rows.
    void MarkTwoFullMatches() {
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 2));
        for (int t = 1; t <= 4; ++t)
            for (int g = 0; g <= GoalF; ++g) W->findChild<Shape*>(QString("S%1%2%3").arg(t).arg(g).arg(1))->Press();
    }

    // Pretends that rows were computed, so a test can see them discarded.
    void PretendRows(int n = 5) {
        Model->RowCount = n;
        Model->RowsComputed = 1;
    }

    // Saves a picture of the window into the build folder's pictures/.
    static void SavePicture(Form& w) {
        w.Show();
        QCoreApplication::processEvents();
        QDir dir(QDir::current().filePath("../pictures"));
        dir.mkpath(".");
        EXPECT_TRUE(w.grab().save(dir.filePath(w.objectName() + ".png"))) << w.objectName().toStdString();
    }
};

}  // namespace vindra::test
