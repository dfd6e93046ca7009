// Windows as the desktop shows them, with a real modal showing: a window
// shown over a modal one lies above it, makes way for a message box, and
// takes clicks and the stop press of long work; windows open again by their
// frame where they were; a minimised window comes back when it is shown.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "platform/Controls.h"
#include "platform/QtServices.h"
#include "support/Patience.h"
#include "support/ScreenWatch.h"
#include "support/XWindows.h"

using namespace vindra;

namespace {

// Keeps Form's statics as a test found them, with the real modal wait.
struct RealModalShowing {
    Form* Main = Form::MainForm();
    std::function<void(Form&)> Hook = Form::ModalHook();
    RealModalShowing() { Form::ModalHook() = nullptr; }
    ~RealModalShowing() {
        Form::MainForm() = Main;
        Form::ModalHook() = Hook;
    }
};

// A left click as the window system delivers it, in the middle of w.
void ClickAt(QWidget* w) {
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
}

// Closes the form however the block it guards is left, also by a failed
// assertion, so that a modal showing always ends.
struct CloseOnExit {
    Form& F;
    ~CloseOnExit() {
        if (F.isVisible()) F.CloseForm();
    }
};

// Once the window system has framed the shown window and the toolkit holds
// it where the X server shows it (when a window manager runs; without one
// there is no frame to wait for). A window manager may put the window into a
// frame before it gives the frame its size and place.
void WaitForFrame(Form& f) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, vindra::test::PatientMs));
    if (test::WindowManagerRuns()) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return test::PlacedAsShown(f); }, vindra::test::PatientMs))
            << "the window manager framed the window";
    }
}

// Waits until the X server holds the shown window framed, handling none of
// the toolkit's events meanwhile: the toolkit then knows nothing yet of the
// frame the window manager gave the window, as on a busy desktop.
bool FramedBeforeTheToolkitHearsOfIt(Form& f) {
    if (!test::WindowManagerRuns()) return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(vindra::test::PatientMs);
    while (!test::XFrameOf(f).Framed) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The player moves the shown window's frame to to through the window
// manager, and the test waits until the screen shows it there, handling
// none of the toolkit's events meanwhile: the toolkit still holds the
// window where it lay, as on a busy desktop.
bool MovedBeforeTheToolkitHearsOfIt(test::ScreenWatch& watch, Form& f, QPoint to) {
    watch.MoveAsThePlayer(f, to);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(vindra::test::PatientMs);
    while (test::XFrameOf(f).Geometry.topLeft() != to) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return f.geometry().topLeft() != test::XFrameOf(f).Client.topLeft();
}

// Shows windows and sees, on the screen itself, where each appeared by its
// frame and whether anything but the player moved it after.
struct Appearances {
    test::ScreenWatch Watch;

    // Shows the form and waits, letting the toolkit handle nothing (as on a
    // busy desktop), until the screen shows it framed: where its frame's
    // corner lay the moment it appeared. Off X, where the program put it.
    std::optional<QPoint> ShowAndSeeWhereItAppears(Form& f) {
        Watch.Follow(f);
        f.Show();
        if (!Watch.Watching()) return f.FramePosition();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(test::PatientMs);
        for (;;) {
            const test::XFrame x = test::XFrameOf(f);
            const test::ScreenWatch::Showing s = Watch.Of(f);
            // The frame round the client area as the window manager names it.
            if (s.AtMap && (x.Framed || !test::WindowManagerRuns()))
                return *s.AtMap - (x.Client.topLeft() - x.Geometry.topLeft());
            if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The player moves the window's frame to at the moment it appeared,
    // before the toolkit has heard anything of it; then the program goes
    // on. Nothing but the player moved the window after it appeared, and
    // it stays where the player put it.
    void MoveRightAwayAndSeeItStay(Form& f, QPoint at) {
        if (!Watch.Watching() || !test::WindowManagerRuns()) return;
        const QPoint appeared = test::XFrameOf(f).Geometry.topLeft();
        Watch.MoveAsThePlayer(f, at);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return test::XFrameOf(f).Geometry.topLeft() == at && test::PlacedAsShown(f); }, test::PatientMs))
            << "moved by the player to " << at.x() << "," << at.y();
        // What the program does once it hears of the window comes now.
        QTest::qWait(300);
        const test::ScreenWatch::Showing s = Watch.Of(f);
        ASSERT_TRUE(s.AtMap.has_value());
        const std::vector<QPoint> byThePlayer{*s.AtMap + (at - appeared)};
        EXPECT_EQ(s.Moves, byThePlayer) << "moved only by the player";
        EXPECT_EQ(test::XFrameOf(f).Geometry.topLeft(), at) << "stays where the player put it";
    }
};

// The main window centred on the screen, and two windows it owns: one
// centred on it, one at its designed position (50,60).
struct PlacedWindows {
    Form Main{"M", "Huvud", 500, 400, FormStyle{.Placement = FormPlacement::ScreenCenter}};
    Form Centred{"C", "Reducering", 300, 200, FormStyle{.Placement = FormPlacement::MainFormCenter}};
    Form Designed{"D", "Spelprogram", 200, 100, FormStyle{.Left = 50, .Top = 60}};
    PlacedWindows() {
        Form::MainForm() = &Main;
        Centred.SetOwner(&Main);
        Designed.SetOwner(&Main);
    }
};

}  // namespace

// Every window appears where it belongs, by its frame: the main window
// centred on the screen, a window centred on the main window, a window at
// its designed position and, opened again, where it was closed. None moves
// after it appeared, and a window the player moves the moment it appears
// stays where the player put it.
TEST(FormWindows, EachAppearsWhereItBelongsByItsFrameAndStaysWhereThePlayerMovesIt) {
    RealModalShowing real;
    PlacedWindows windows;
    Form &main = windows.Main, &centred = windows.Centred, &designed = windows.Designed;
    Appearances screen;

    // Centred on the screen by its frame, the first window of the program.
    const std::optional<QPoint> mainAt = screen.ShowAndSeeWhereItAppears(main);
    ASSERT_TRUE(mainAt.has_value());
    const QRect mainFrame(*mainAt, test::XFrameOf(main).Geometry.size());
    const QPoint screenCentre = main.screen()->availableGeometry().center();
    EXPECT_LE((mainFrame.center() - screenCentre).manhattanLength(), 2)
        << "appeared with its frame centred at " << mainFrame.center().x() << "," << mainFrame.center().y();
    screen.MoveRightAwayAndSeeItStay(main, QPoint(100, 80));

    // Centred on the main window where the player put it.
    const std::optional<QPoint> centredAt = screen.ShowAndSeeWhereItAppears(centred);
    ASSERT_TRUE(centredAt.has_value());
    const QRect centredFrame(*centredAt, test::XFrameOf(centred).Geometry.size());
    EXPECT_LE((centredFrame.center() - test::XFrameOf(main).Geometry.center()).manhattanLength(), 2)
        << "appeared with its frame centred at " << centredFrame.center().x() << "," << centredFrame.center().y();
    screen.MoveRightAwayAndSeeItStay(centred, QPoint(700, 500));
    centred.hide();

    // At its designed position, and opened again where the player had put it.
    EXPECT_EQ(screen.ShowAndSeeWhereItAppears(designed), QPoint(50, 60));
    screen.MoveRightAwayAndSeeItStay(designed, QPoint(300, 200));
    designed.hide();
    EXPECT_EQ(screen.ShowAndSeeWhereItAppears(designed), test::WindowManagerRuns() ? QPoint(300, 200) : QPoint(50, 60));
    screen.MoveRightAwayAndSeeItStay(designed, QPoint(320, 220));
    designed.hide();
    main.hide();
}

// Where a shown window lies is read from the screen: a window the player
// has just moved counts where the player put it, before the toolkit has
// heard of the move. A window opened centred on the main window right then
// is centred where the main window now lies, and a window closed right then
// opens again where the player put it.
TEST(FormWindows, AWindowJustMovedByThePlayerCountsWhereThePlayerPutIt) {
    RealModalShowing real;
    PlacedWindows windows;
    Form &main = windows.Main, &centred = windows.Centred, &designed = windows.Designed;
    test::ScreenWatch watch;
    if (!watch.Watching() || !test::WindowManagerRuns())
        GTEST_SKIP() << "the player moves a window through the window manager";
    main.Show();
    designed.Show();
    for (Form* f : {&main, &designed}) {
        WaitForFrame(*f);
        ASSERT_TRUE(QTest::qWaitFor([&] { return test::PlacedAsShown(*f); }, vindra::test::PatientMs));
    }

    const struct {
        const char* Name;
        Form& Moved;
        QPoint To;
        std::function<void()> Then;
        Form& Opened;
        std::function<QPoint()> Got, Belongs;  // where the opened window lies, and where it belongs
    } cases[] = {
        {"a window opened centred on it", main, QPoint(120, 90), [&] { centred.Show(); }, centred,
         [&] { return test::XFrameOf(centred).Geometry.center(); },
         [&] { return test::XFrameOf(main).Geometry.center(); }},
        {"closed and opened again", designed, QPoint(420, 330),
         [&] {
             designed.hide();
             designed.Show();
         },
         designed, [&] { return test::XFrameOf(designed).Geometry.topLeft(); }, [] { return QPoint(420, 330); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(MovedBeforeTheToolkitHearsOfIt(watch, c.Moved, c.To));
        c.Then();
        WaitForFrame(c.Opened);
        ASSERT_TRUE(QTest::qWaitFor([&] { return test::PlacedAsShown(c.Opened); }, vindra::test::PatientMs));
        const QPoint got = c.Got(), belongs = c.Belongs();
        EXPECT_LE((got - belongs).manhattanLength(), 2)
            << "at " << got.x() << "," << got.y() << " for " << belongs.x() << "," << belongs.y();
    }
    centred.hide();
    designed.hide();
    main.hide();
}

TEST(ModalWindows, AWindowShownOverAModalOneTakesInputAndStopsLongWork) {
    RealModalShowing real;
    Form main("M", "Huvud", 400, 300);
    Form modal("R", "Reducering", 300, 200, FormStyle{.Placement = FormPlacement::MainFormCenter});
    Form help("H", "Hjälp", 200, 150);
    Form::MainForm() = &main;
    modal.SetOwner(&main);
    help.SetOwner(&main);
    auto* info = new Button(&modal, "Info", 10, 10, 60, 24, "Info");
    auto* close = new Button(&help, "Stang", 10, 10, 60, 24, "Stäng");
    info->OnClick = [&] { help.Show(); };
    close->OnClick = [&] { help.CloseForm(); };
    main.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, vindra::test::PatientMs));

    bool stopped = false, closedByClick = false;
    QTimer::singleShot(0, &modal, [&] {
        ClickAt(info);
        EXPECT_TRUE(help.isVisible());
        EXPECT_EQ(help.windowHandle()->transientParent(), modal.windowHandle());
        // A left press in it stops long work, as one in the modal window does.
        QtLongWork work;
        {
            LongWorkScope scope(work);
            QTimer::singleShot(20, &help,
                               [&] { QTest::mousePress(help.windowHandle(), Qt::LeftButton, {}, QPoint(150, 100)); });
            QElapsedTimer guard;
            guard.start();
            while (!(stopped = scope.LeftButtonPressed()) && guard.elapsed() < 5000) {}
        }
        QTest::mouseRelease(help.windowHandle(), Qt::LeftButton, {}, QPoint(150, 100));
        // Its buttons take clicks.
        ClickAt(close);
        closedByClick = !help.isVisible();
        // Left open when the modal window closes, it goes back to the main window.
        help.Show();
        modal.CloseForm();
    });
    modal.ShowModal();
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(closedByClick);
    EXPECT_EQ(help.windowHandle()->transientParent(), main.windowHandle());
    if (test::XConnection()) {
        EXPECT_EQ(test::XTransientFor(help), test::XId(main));
    }
    help.hide();
    main.hide();
}

// Window managers keep a modal window above the other windows its owner
// owns; a help window shown over a modal form is owned by the program's
// whole group instead, so that it stays above that form, except while a
// message box lies over the form.
TEST(ModalWindows, AWindowShownOverAModalOneStaysAboveItAndMakesWayForAMessageBox) {
    RealModalShowing real;
    Form main("M", "Huvud", 400, 300);
    Form modal("R", "Lagvillkor", 300, 200, FormStyle{.Placement = FormPlacement::MainFormCenter});
    Form help("H", "Lagvillkor", 200, 150, FormStyle{.Placement = FormPlacement::MainFormCenter});
    Form::MainForm() = &main;
    modal.SetOwner(&main);
    help.SetOwner(&main);
    auto* info = new Button(&modal, "Info", 10, 10, 60, 24, "Info");
    info->OnClick = [&] { help.Show(); };
    QtDialogs dialogs("Kavett Vindra");
    main.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, vindra::test::PatientMs));
    const bool x = test::XConnection() != nullptr;

    bool boxSeen = false, closedByKey = false;
    QTimer::singleShot(0, &modal, [&] {
        CloseOnExit closeModal{modal};
        ClickAt(info);
        ASSERT_TRUE(help.isVisible());
        EXPECT_EQ(help.windowHandle()->transientParent(), modal.windowHandle()) << "takes input";
        EXPECT_FALSE(help.windowFlags() & Qt::WindowStaysOnTopHint) << "not above other programs";
        if (x) {
            EXPECT_EQ(test::XTransientFor(help), test::XRoot()) << "owned by the group, above the modal one";
        }

        // A message box of the modal form comes over both.
        modal.activateWindow();
        QTimer::singleShot(0, &modal, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    boxSeen = true;
                    if (x) {
                        EXPECT_EQ(test::XTransientFor(help), test::XId(modal)) << "under the box";
                    }
                    // The window manager stacks the modal form over the help
                    // meanwhile.
                    test::XRaise(modal);
                    QTest::keyClick(box->windowHandle(), Qt::Key_Return);
                    closedByKey = !box->isVisible();
                    if (box->isVisible()) box->reject();
                }
        });
        dialogs.Message("Fyll i poängen!");
        if (x) {
            EXPECT_EQ(test::XTransientFor(help), test::XRoot()) << "above the modal form again";
            EXPECT_TRUE(QTest::qWaitFor([&] { return test::XStackedAbove(help, modal); }, vindra::test::PatientMs))
                << "brought back to the front";
            // The toolkit raises the modal form by itself when a key or a
            // click reaches a window the form blocks: so the release of the
            // Return that closed the box does when the box was opened over
            // the main window, the activation not having reached the modal
            // form yet on a busy machine. The help comes above it again.
            modal.raise();
            EXPECT_TRUE(QTest::qWaitFor([&] { return test::XStackedAbove(help, modal); }, vindra::test::PatientMs))
                << "above the modal form after the toolkit raised it";
        }
    });
    modal.ShowModal();
    EXPECT_TRUE(boxSeen);
    EXPECT_TRUE(closedByKey);
    EXPECT_EQ(help.windowHandle()->transientParent(), main.windowHandle());
    if (x) {
        EXPECT_EQ(test::XTransientFor(help), test::XId(main));
    }
    help.hide();
    main.hide();
}

TEST(FormWindows, AWindowOpensByItsFrameWithoutDriftAndComesBackFromMinimised) {
    RealModalShowing real;
    PlacedWindows windows;
    Form &main = windows.Main, &centred = windows.Centred, &designed = windows.Designed;
    main.Show();
    // A window opened before the toolkit has heard of the main window's
    // frame: the designed position is that of its frame all the same.
    ASSERT_TRUE(FramedBeforeTheToolkitHearsOfIt(main));
    designed.Show();
    WaitForFrame(designed);
    EXPECT_EQ(test::XFrameOf(designed).Geometry.topLeft(), QPoint(50, 60));
    designed.hide();
    WaitForFrame(main);

    // The first window shown, whose frame the window manager told before it
    // appeared, is centred by its frame.
    const QPoint screenCentre = main.screen()->availableGeometry().center();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return (test::XFrameOf(main).Geometry.center() - screenCentre).manhattanLength() <= 2; },
                        vindra::test::PatientMs))
        << "frame centred at " << test::XFrameOf(main).Geometry.center().x() << ","
        << test::XFrameOf(main).Geometry.center().y();
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::PlacedAsShown(main); }, vindra::test::PatientMs));

    // Opened modally again and again, the window lies where it lay.
    std::vector<QRect> frames;
    for (int i = 0; i < 3; ++i) {
        QTimer::singleShot(0, &centred, [&] {
            // Read once the window manager has put it where it goes.
            WaitForFrame(centred);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    const QPoint off =
                        test::XFrameOf(centred).Geometry.center() - test::XFrameOf(main).Geometry.center();
                    return off.manhattanLength() <= 2;
                },
                vindra::test::PatientMs))
                << "centred on the main window by the frame";
            frames.push_back(test::XFrameOf(centred).Geometry);
            centred.CloseForm();
        });
        centred.ShowModal();
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0]);
    EXPECT_EQ(frames[2], frames[0]);

    // Opened again, it lies where it lay.
    designed.Show();
    WaitForFrame(designed);
    EXPECT_EQ(test::XFrameOf(designed).Geometry.topLeft(), QPoint(50, 60));

    designed.showMinimized();
    QCoreApplication::processEvents();
    designed.Show();
    EXPECT_FALSE(designed.isMinimized());
    designed.hide();
    main.hide();
}
