// Start-up: the forty windows are made once, in their fixed order, the main
// window first, each reachable through the context.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <initializer_list>
#include <vector>

#include "app/Startup.h"
#include "coordination/WindowClasses.h"
#include "model/SystemModel.h"
#include "platform/QtServices.h"
#include "support/Patience.h"
#include "support/RecordingOpener.h"
#include "support/SilentPrintSystem.h"
#include "support/TestDoubles.h"
#include "support/XWindows.h"

using namespace vindra;

namespace {

struct StartupWindow {
    const char* Caption;
    Form* (*InContext)(AppContext&);
    QSize Client;  // empty where the design leaves the size open
};

#define WINDOW(caption, member, width, height)                                         \
    {                                                                                  \
        caption, [](AppContext& c) -> Form* { return c.member; }, QSize(width, height) \
    }
const StartupWindow StartupOrder[] = {
    WINDOW("Kavett Vindra 9.3", Vindra, 996, 609),
    WINDOW("Utdelningsintervall", Poengf, 455, 189),
    WINDOW("Anteckningar", Anteckningar, 453, 446),
    WINDOW("Villkor på ABCD", ADVillkor, 862, 357),
    WINDOW("Kavett", AboutBox, 375, 240),
    WINDOW("Spelprogram", Spelprogram, 989, 256),
    WINDOW("Delsystem", Delsystem, 303, 353),
    WINDOW("Fylla i kuponger", Fyllikup, 510, 338),
    WINDOW("Markeringar", Gruppvillkor, 499, 293),
    WINDOW("Villkor på målsiffror", Nummer, 261, 531),
    WINDOW("Se kuponger", Kupongruta, 397, 480),
    WINDOW("Systemutskrift", Skriva, 429, 413),
    WINDOW("Reducering, kryssfördelning", Reducera, 964, 501),
    WINDOW("Lagvillkor", LagvillkorF, 774, 532),
    WINDOW("Lagvillkor", InfoLagvillkorF, 414, 304),
    WINDOW("Matchresultat", Matchresultat, 908, 444),
    WINDOW("Rätta", Rett, 689, 432),
    WINDOW("Matchvillkor", MatchvillkorF, 867, 514),
    WINDOW("Matchvillkor", InfoMatchvillkorF, 445, 333),
    WINDOW("Senaste matcher och möten.", SenasteM, 0, 0),
    WINDOW("Tabell", Tabell, 0, 0),
    WINDOW("Målvillkor", MalvillkorF, 911, 429),
    WINDOW("Målvillkor", InfoMalvillkorF, 285, 137),
    WINDOW("Raderna", Serad, 248, 492),
    WINDOW("Markera mål", InfomarkeramalF, 408, 209),
    WINDOW("Hur programmet används", InfoPgm, 491, 490),
    WINDOW("Tipstecken", InfoTipsteckenF, 316, 174),
    WINDOW("Antal mål i matchen", InfoAntalmalimatchenF, 311, 206),
    WINDOW("Målskillnad", InfoMalskillnadF, 317, 199),
    WINDOW("Antal A, B, C och D", AntalABCDF, 305, 352),
    WINDOW("Antal tipstecken", InfoAntaltipsteckenF, 309, 172),
    WINDOW("Totalt antal mål", InfoTotaltantalmalF, 325, 149),
    WINDOW("Folkets tips, kryssfördelningen", InfoHemtaFolkeF, 318, 177),
    WINDOW("Knappar mm", InfoKnapparF, 557, 456),
    WINDOW("Reducering", InfoReduc, 555, 459),
    WINDOW("Beräknat odds", InfoUtdelning, 490, 233),
    WINDOW("Ställa in admin.rättigheter", Admin, 0, 0),
    WINDOW("Om filen Egna rader", InfoEgnaR, 0, 0),
    WINDOW("Om inlämningen till Spelbolaget", InfoInl, 0, 0),
    WINDOW("Lämna in systemet till Spelbolaget", Lemnain, 369, 220),
};
#undef WINDOW

// The program's own start (ProgramMain) in a process of its own, in a fresh
// program folder that is also the player's home, with the probe's wait for
// a signal (tests/probes/ProgramStartProbe.cpp) as wait says.
class ProbeRun {
public:
    explicit ProbeRun(const QString& wait) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", folder_.path());
        environment.insert("VINDRA_PROBE_WAIT", wait);
        program_.setProcessEnvironment(environment);
        program_.setWorkingDirectory(folder_.path());
        program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // As from a terminal: the signals that end a program end it. The
        // tests may run in the background of a script, where SIGINT is
        // ignored, and the program keeps a signal it was started ignoring
        // ignored.
        program_.setChildProcessModifier([] {
            for (int s : {SIGTERM, SIGINT, SIGHUP}) ::signal(s, SIG_DFL);
            sigset_t ending;
            sigemptyset(&ending);
            for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&ending, s);
            ::sigprocmask(SIG_UNBLOCK, &ending, nullptr);
        });
        program_.start(VINDRA_STARTUP_PROBE, QStringList());
    }
    ~ProbeRun() {
        if (program_.state() == QProcess::NotRunning) return;
        program_.kill();
        program_.waitForFinished();
    }
    ProbeRun(const ProbeRun&) = delete;
    ProbeRun& operator=(const ProbeRun&) = delete;

    // The probe has written line (false once it ended without).
    [[nodiscard]] bool WaitFor(const QByteArray& line) {
        const auto written = [&] {
            output_ += program_.readAllStandardOutput();
            return output_.split('\n').contains(line);
        };
        (void)QTest::qWaitFor([&] { return written() || program_.state() == QProcess::NotRunning; }, test::PatientMs);
        return written();
    }
    void Send(int signal) { ::kill(static_cast<pid_t>(program_.processId()), signal); }
    [[nodiscard]] bool WaitForEnd() {
        return QTest::qWaitFor([&] { return program_.state() == QProcess::NotRunning; }, test::PatientMs);
    }
    // Ended by itself (not killed by a signal), and how.
    bool EndedNormally() const { return program_.exitStatus() == QProcess::NormalExit; }
    int ExitCode() const { return program_.exitCode(); }
    QString Folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QProcess program_;
    QByteArray output_;
};

// While it lives, this process takes over the openers that the program
// leaves running and the one it starts as it ends (their parents end
// before them), so that it sees them end; at its end it releases the
// tests' openers and reaps every one that started.
class AdoptedOpeners {
public:
    explicit AdoptedOpeners(test::RecordingOpener& opener) : opener_(opener) {
        EXPECT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    }
    ~AdoptedOpeners() {
        opener_.Release();
        for (int pid : opener_.StartedPids())
            EXPECT_TRUE(QTest::qWaitFor([&] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }, test::PatientMs))
                << "opener " << pid << " never ended";
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
    AdoptedOpeners(const AdoptedOpeners&) = delete;
    AdoptedOpeners& operator=(const AdoptedOpeners&) = delete;

private:
    test::RecordingOpener& opener_;
};

const QString WaitingPage = "https://wait.example.com/second";

}  // namespace

TEST(Startup, CreatesTheFortyWindowsInOrderMainWindowFirst) {
    auto model = CreateModel();
    test::FakeServices fakes;
    AppContext ctx{*model, fakes.All};
    struct Made {
        Form* Window;
        QString Caption;
        Form* MainForm;
        bool ProgramFolderSet;
    };
    std::vector<Made> made;
    CreateAllWindows(ctx, [&](Form& f) {
        made.push_back({&f, f.Caption(), Form::MainForm(), !ctx.Model.ProgramFolder.empty()});
    });

    ASSERT_EQ(made.size(), std::size(StartupOrder));
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(made[i].Caption, QString::fromUtf8(StartupOrder[i].Caption));
        EXPECT_EQ(made[i].Window, StartupOrder[i].InContext(ctx));
        if (!StartupOrder[i].Client.isEmpty()) {
            EXPECT_EQ(made[i].Window->size(), StartupOrder[i].Client);
        }
        // The main window exists, and has set the program folder, before
        // any other window is made.
        EXPECT_EQ(made[i].MainForm, ctx.Vindra);
        EXPECT_TRUE(made[i].ProgramFolderSet);
        EXPECT_FALSE(made[i].Window->isVisible());
        // Only the main window has a task-bar button: it owns all the others.
        ASSERT_NE(made[i].Window->windowHandle(), nullptr);
        EXPECT_EQ(made[i].Window->windowHandle()->transientParent(), i == 0 ? nullptr : ctx.Vindra->windowHandle());
    }
    EXPECT_NE(ctx.Host, nullptr);

    DestroyAllWindows(ctx);
    EXPECT_EQ(ctx.Vindra, nullptr);
    EXPECT_EQ(ctx.Lemnain, nullptr);
    EXPECT_EQ(Form::MainForm(), nullptr);
}

// The program starts without a word to the print system, which may have
// hung: the printer and every window are made and the main window shown
// while a print system that would never answer waits unasked. The
// orientation the printout settings name is kept until a print needs the
// printer.
TEST(Startup, AsksThePrintSystemNothingAndKeepsTheOrientationOfThePrintoutSettings) {
    test::SilentPrintSystem silent;
    ASSERT_TRUE(silent.Listening());
    QTemporaryDir folder;
    QFile settings(folder.filePath("inst.pap"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(
        "ejramen\r\nejovrigt\r\nejkuponger\r\nejanteckningar\r\n15\r\n15\r\nalla\r\nejdel\r\n"
        "Arial\r\n10\r\nejFet\r\nejKursiv\r\nejUnderstruken\r\nejGenomstruken\r\nLandskap\r\n");
    settings.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));  // the program folder is the folder started in

    auto model = CreateModel();
    test::FakeServices fakes;
    QtPrinter printer;
    PlatformServices services{fakes.Dialogs, printer, fakes.Clock, fakes.Random, fakes.Work, fakes.Browser};
    AppContext ctx{*model, services};
    CreateAllWindows(ctx);
    QDir::setCurrent(before);
    ctx.Vindra->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(ctx.Vindra, test::PatientMs));
    QTest::qWait(100);
    EXPECT_EQ(silent.Connections(), 0) << "the print system was asked at start";
    EXPECT_FALSE(printer.Portrait()) << "the orientation of the settings file";

    // The first print asks, and finds nothing in the bound.
    const test::ShortPrintSystemPatience patience(500);
    EXPECT_FALSE(printer.HasDestination());
    EXPECT_GT(silent.Connections(), 0);
    EXPECT_FALSE(printer.Portrait());
    DestroyAllWindows(ctx);
}

// The program's own start (ProgramMain, in a process of its own) against a
// print system that never answers: the main window comes up, and nothing
// of the start asks the print system anything.
TEST(Startup, TheProgramsOwnStartShowsTheMainWindowAskingThePrintSystemNothing) {
    test::SilentPrintSystem silent;
    ASSERT_TRUE(silent.Listening());
    QTemporaryDir folder;  // the program folder, and the player's home
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", folder.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(VINDRA_STARTUP_PROBE, QStringList());
    ASSERT_TRUE(program.waitForStarted(test::PatientMs));
    // The print system's connections are counted while the program runs.
    const bool ended = QTest::qWaitFor(
        [&] {
            silent.Connections();
            return program.state() == QProcess::NotRunning;
        },
        test::PatientMs);
    if (!ended) program.kill();
    ASSERT_TRUE(ended);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().contains("started")) << "the main window never came up";
    EXPECT_EQ(silent.Connections(), 0) << "the print system was asked at start";
}

// A log-out (SIGTERM), Ctrl+C in the terminal (SIGINT) or a closed terminal
// (SIGHUP) ends the program as closing the main window does: it ends by
// itself, and the browser address that waited for its turn behind an
// opener still running is opened as it ends.
TEST(Startup, ASignalToEndEndsTheProgramAsClosingItAndTheWaitingPageOpens) {
    struct EndingSignal {
        const char* Name;
        int Number;
    };
    for (const EndingSignal& s : {EndingSignal{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}}) {
        SCOPED_TRACE(s.Name);
        test::RecordingOpener opener;
        opener.HoldWhenAddressHolds("first");
        const AdoptedOpeners adopted(opener);
        {
            ProbeRun program("loop");
            ASSERT_TRUE(program.WaitFor("waiting"));
            ASSERT_TRUE(opener.WaitForEvents(1));
            program.Send(s.Number);
            ASSERT_TRUE(program.WaitForEnd());
            EXPECT_TRUE(program.EndedNormally()) << "ended by the signal itself";
            EXPECT_EQ(program.ExitCode(), 0);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return opener.Events().contains("start " + WaitingPage); }, test::PatientMs))
            << "the waiting page never opened";
    }
}

// Signals that come while an action holds the loop end the program once
// the action is over, and a second one changes nothing: under the question
// whether to save (the player closed the main window, then logged out
// without an answer), the question goes unanswered and the program ends;
// under the hourglass the work goes on to its end first.
TEST(Startup, SignalsDuringTheQuestionOrTheHourglassEndTheProgramOnceTheyAreOver) {
    for (const char* wait : {"question", "work"}) {
        SCOPED_TRACE(wait);
        test::RecordingOpener opener;
        opener.HoldWhenAddressHolds("first");
        const AdoptedOpeners adopted(opener);
        {
            ProbeRun program(wait);
            ASSERT_TRUE(program.WaitFor("waiting"));
            ASSERT_TRUE(opener.WaitForEvents(1));
            program.Send(SIGTERM);
            if (QByteArray(wait) == "work") {
                // Read inside the work, which goes on after it.
                ASSERT_TRUE(program.WaitFor("signal read"));
                program.Send(SIGINT);
                QTest::qWait(100);  // a moment for the second signal to come inside the work too
                QFile release(QDir(program.Folder()).filePath("release"));
                ASSERT_TRUE(release.open(QIODevice::WriteOnly));
                release.close();
                EXPECT_TRUE(program.WaitFor("work ended"));
            } else {
                program.Send(SIGTERM);
            }
            ASSERT_TRUE(program.WaitForEnd());
            EXPECT_TRUE(program.EndedNormally()) << "ended by a signal itself";
            EXPECT_EQ(program.ExitCode(), 0);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return opener.Events().contains("start " + WaitingPage); }, test::PatientMs))
            << "the waiting page never opened";
    }
}

TEST(Startup, DestroysTheWindowsLastMadeFirstAfterTheContextLetGoOfThem) {
    auto model = CreateModel();
    test::FakeServices fakes;
    AppContext ctx{*model, fakes.All};
    std::vector<QObject*> made;
    CreateAllWindows(ctx, [&](Form& f) { made.push_back(&f); });
    std::vector<QObject*> destroyed;
    bool contextHeldOne = false;
    for (QObject* w : made)
        QObject::connect(w, &QObject::destroyed, [&, w] {
            destroyed.push_back(w);
            for (const StartupWindow& s : StartupOrder) contextHeldOne = contextHeldOne || s.InContext(ctx);
        });

    DestroyAllWindows(ctx);
    // Each window once, the main window last: it owns every other on the desktop.
    EXPECT_EQ(destroyed, std::vector<QObject*>(made.rbegin(), made.rend()));
    EXPECT_FALSE(contextHeldOne);
    EXPECT_EQ(ctx.Host, nullptr);
}

TEST(Startup, EveryWindowButTheMainOneIsOwnedByItOnTheDesktop) {
    if (!test::XConnection()) GTEST_SKIP() << "the owner is a property of the X window system";
    auto model = CreateModel();
    test::FakeServices fakes;
    AppContext ctx{*model, fakes.All};
    CreateAllWindows(ctx);
    // The windows the player keeps open beside the main window: the row
    // list, the odds window and a help window, and the help window of the
    // reduction window.
    for (Form* w : std::initializer_list<Form*>{ctx.Serad, ctx.Poengf, ctx.InfoPgm, ctx.InfoReduc}) {
        SCOPED_TRACE(w->Caption().toStdString());
        w->Show();
        EXPECT_EQ(test::XTransientFor(*w), test::XId(*ctx.Vindra));
        w->hide();
    }
    EXPECT_EQ(test::XTransientFor(*ctx.Vindra), 0u) << "the main window has the task-bar button";
    DestroyAllWindows(ctx);
}
