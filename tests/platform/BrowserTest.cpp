// The desktop's browser: only web addresses go to the desktop's opener, as
// its one argument; an opener that fails, or cannot be started, is reported,
// one that keeps running holds nothing back and is never stopped, and each
// address waits for the opener before it. The opener is the tests' own
// (support/RecordingOpener.h), first on PATH.
#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <chrono>
#include <string>

#include "platform/QtBrowser.h"
#include "platform/QtServices.h"
#include "support/RecordingOpener.h"

using namespace vindra;
using vindra::test::RecordingOpener;

namespace {

// Long enough that an opener never loses its turn on a loaded machine.
constexpr std::chrono::milliseconds LongTurn = std::chrono::minutes(30);

// The opener's log one event a line, so that a failure shows it readably.
std::string Lines(const QStringList& events) { return (events.join('\n') + '\n').toStdString(); }

TEST(Browser, GivesTheOpenerOnlyWebAddressesEachAsOneArgument) {
    RecordingOpener opener;
    QtBrowser browser(LongTurn);
    int failures = 0;
    struct Case {
        const char* Url;
        bool Opens;
        const char* Given = nullptr;  // what the opener gets when not the address itself
    };
    const Case cases[] = {
        {"https://spel.example/lamna?id=12&k=a", true},
        {"http://spel.example/klick?p=1", true},
        // What a shell would act on is one argument like any other.
        {"https://spel.example/k?a=1;ls&b=$(id)'x'", true},
        {"https://spelbolagét.example/kassa", true, "https://xn--spelbolagt-j7a.example/kassa"},
        {"https://[::1]:8443/kassa", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://spel.example/x", false},
        {"https://", false},
        {"/bin/sh -c ls", false},
        {"-h", false},
        {"", false},
        // What a strict reading of an address refuses.
        {"https://spel.example/betala?id={42}", false},
        {"https://spel.example/betala?a|b", false},
        {"https://spel.example/betala?id=%zz", false},
        {"https://spel.example:99999/betala", false},
        {"https://spel.example/ka ssa", false},
    };
    QStringList expected;
    for (const Case& c : cases) {
        const QString url = QString::fromUtf8(c.Url);
        EXPECT_EQ(Browser::CanOpen(url), c.Opens) << c.Url;
        for (BrowserWindow w : {BrowserWindow::Shown, BrowserWindow::Hidden}) {
            EXPECT_EQ(browser.Open(url, w, [&] { ++failures; }), c.Opens) << c.Url;
            const QString given = c.Given ? QString::fromUtf8(c.Given) : url;
            if (c.Opens) expected << "start " + given << "end " + given;
        }
    }
    // One opener after another, in the order given.
    ASSERT_TRUE(opener.WaitForEvents(int(expected.size())));
    ASSERT_TRUE(opener.WaitUntilAllEnded());
    QCoreApplication::processEvents();
    EXPECT_EQ(Lines(opener.Events()), Lines(expected));
    EXPECT_EQ(failures, 0);
}

// Reported once the opener has ended, never from inside Open, and only for
// an opener that failed; one that runs on (as one that runs the browser
// itself does) holds nothing back.
TEST(Browser, AnOpenerThatFailsIsReportedOnce) {
    const QString url = "https://betala.spel.example/kassa?id=7";
    const struct {
        const char* Name;
        const char* Status;  // nullptr: no opener on PATH
        bool Runs;           // until the test releases it
        bool Reported;
    } cases[] = {
        {"exits 0", "0", false, false},
        {"exits 1", "1", false, true},
        {"exits 3, as xdg-open without a browser", "3", false, true},
        {"killed by a signal", "crash", false, true},
        {"no opener on PATH", nullptr, false, true},
        {"runs on, then exits 0", "0", true, false},
        {"runs on, then exits 1", "1", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingOpener opener;
        if (c.Status)
            opener.ExitWith(c.Status);
        else
            opener.Remove();
        if (c.Runs) opener.HoldWhenAddressHolds("kassa");
        QtBrowser browser(LongTurn);
        int failures = 0;

        ASSERT_TRUE(browser.Open(url, BrowserWindow::Shown, [&] { ++failures; }));
        EXPECT_EQ(failures, 0);

        if (c.Runs) {
            ASSERT_TRUE(opener.WaitForEvents(1));
            QCoreApplication::processEvents();
            EXPECT_EQ(failures, 0) << "reported while the opener runs";
            opener.Release();
        }
        if (c.Status) {
            ASSERT_TRUE(opener.WaitForEvents(2));
            EXPECT_EQ(Lines(opener.Events()), Lines({"start " + url, "end " + url}));
            ASSERT_TRUE(opener.WaitUntilAllEnded());
        }
        if (c.Reported) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return failures > 0; }, test::PatientMs));
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(failures, c.Reported ? 1 : 0);
    }
}

// The opener may run the browser itself for as long as the player browses:
// Open returns at once, the next address opens once the turn is over, and
// the opener is not stopped, not even when the browser goes.
TEST(Browser, AnOpenerThatKeepsRunningHoldsNothingBack) {
    RecordingOpener opener;
    opener.HoldWhenAddressHolds("kassa");
    const QString first = "https://betala.spel.example/kassa";
    const QString second = "https://spel.example/villkor";
    int failures = 0;
    {
        QtBrowser browser(std::chrono::milliseconds(50));
        ASSERT_TRUE(browser.Open(first, BrowserWindow::Shown, [&] { ++failures; }));
        ASSERT_TRUE(browser.Open(second, BrowserWindow::Shown, [&] { ++failures; }));
        ASSERT_TRUE(opener.WaitForEvents(3));
        QStringList events = opener.Events();
        events.sort();  // the two starts come in either order on a loaded machine
        EXPECT_EQ(Lines(events), Lines({"end " + second, "start " + first, "start " + second}));
    }
    opener.Release();
    ASSERT_TRUE(opener.WaitForEvents(4));
    EXPECT_EQ(opener.Events().last().toStdString(), ("end " + first).toStdString());
    ASSERT_TRUE(opener.WaitUntilAllEnded());
    QCoreApplication::processEvents();
    EXPECT_EQ(failures, 0);
}

// The click-tracking address and the payment page: the page's opener starts
// only once the click's opener has finished.
TEST(Browser, EachAddressWaitsForTheOpenerBeforeIt) {
    RecordingOpener opener;
    opener.HoldWhenAddressHolds("klick");
    QtBrowser browser(LongTurn);
    const QString click = "http://spel.example/klick?p=1&a=2&g=3";
    const QString page = "https://betala.spel.example/kassa?id=7";

    ASSERT_TRUE(browser.Open(click, BrowserWindow::Hidden, {}));
    ASSERT_TRUE(browser.Open(page, BrowserWindow::Shown, {}));
    ASSERT_TRUE(opener.WaitForEvents(1));
    // A while for a page that did not wait to show itself.
    QTest::qWait(300);
    EXPECT_EQ(Lines(opener.Events()), Lines({"start " + click}));

    opener.Release();
    ASSERT_TRUE(opener.WaitForEvents(4));
    EXPECT_EQ(Lines(opener.Events()), Lines({"start " + click, "end " + click, "start " + page, "end " + page}));
}

// With the turn the program gives it: a click-tracking opener that hangs
// holds the payment page back only for a moment, never for good.
TEST(Browser, AHungOpenerHoldsTheNextAddressOnlyForItsTurn) {
    RecordingOpener opener;
    opener.HoldWhenAddressHolds("klick");
    QtBrowser browser;
    const QString click = "http://spel.example/klick?p=1";
    const QString page = "https://betala.spel.example/kassa?id=7";

    ASSERT_TRUE(browser.Open(click, BrowserWindow::Hidden, {}));
    ASSERT_TRUE(browser.Open(page, BrowserWindow::Shown, {}));
    // The page's opener starts while the click's still runs.
    ASSERT_TRUE(opener.WaitForEvents(3));
    EXPECT_EQ(Lines(opener.Events()), Lines({"start " + click, "start " + page, "end " + page}));
    opener.Release();
}

// A failure that comes while an action holds the input (the hourglass) is
// said once the action has ended: a message inside it could not be answered.
TEST(Browser, AFailureWhileAnActionHoldsTheInputIsSaidWhenItEnds) {
    RecordingOpener opener;
    opener.ExitWith("1");
    QtBrowser browser(LongTurn);
    QtLongWork work;
    int failures = 0;
    {
        LongWorkScope hourglass(work);
        ASSERT_TRUE(QGuiApplication::overrideCursor());
        ASSERT_TRUE(browser.Open("https://betala.spel.example/kassa", BrowserWindow::Shown, [&] { ++failures; }));
        ASSERT_TRUE(opener.WaitForEvents(2));
        ASSERT_TRUE(opener.WaitUntilAllEnded());
        // The loop runs on while the action lasts, as it does under a request.
        QTest::qWait(300);
        EXPECT_EQ(failures, 0) << "said while the input was held";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return failures > 0; }, test::PatientMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(failures, 1);
}

// The program ends while the payment page waits behind the click-tracking's
// opener: the page is opened all the same, by an opener that outlives the
// program.
TEST(Browser, AnAddressWaitingForItsTurnOpensWhenTheBrowserGoes) {
    // The detached opener's parent ends at once: this process takes it over,
    // so that it can see the opener end.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    RecordingOpener opener;
    opener.HoldWhenAddressHolds("klick");
    const QString click = "http://spel.example/klick?p=1";
    const QString page = "https://betala.spel.example/kassa?id=7";
    {
        QtBrowser browser(LongTurn);
        ASSERT_TRUE(browser.Open(click, BrowserWindow::Hidden, {}));
        ASSERT_TRUE(browser.Open(page, BrowserWindow::Shown, {}));
        ASSERT_TRUE(opener.WaitForEvents(1));
    }
    EXPECT_TRUE(opener.WaitForEvents(3));
    EXPECT_EQ(Lines(opener.Events()), Lines({"start " + click, "start " + page, "end " + page}));
    opener.Release();
    const QList<int> pids = opener.StartedPids();
    if (pids.size() == 2) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return ::waitpid(pids[1], nullptr, WNOHANG) == pids[1]; }, test::PatientMs));
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
