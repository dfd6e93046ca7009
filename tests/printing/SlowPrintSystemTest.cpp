// A print system that is slow, or stops and runs again, while a job is
// handed over, through a proxy in front of a print system of the test's own
// (support/PrintSystemProxy.h): one that keeps answering, however late or
// slowly, is waited for and prints the job with nothing said; one that stops
// is given up. Whatever happens the job prints exactly once with nothing
// said, or is said to have failed and never prints, or is said to perhaps
// have been taken (and then prints once); nothing is left waiting in the
// queue, and the question's thread ends with the hand-over.
#include <dirent.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "QueueWindowsFixture.h"
#include "support/PrintSystemProxy.h"
#include "support/SilentPrintSystem.h"

namespace vindra::test {
namespace {

// The threads of the test process.
int Threads() {
    int n = 0;
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        while (const dirent* e = ::readdir(tasks))
            if (e->d_name[0] != '.') ++n;
        ::closedir(tasks);
    }
    return n;
}

// Waits for the thread of the last question to end; the bound only catches
// a thread that lives on waiting for the print system.
[[nodiscard]] bool ThreadsBackTo(int before) {
    return QTest::qWaitFor([before] { return Threads() <= before; }, 10000);
}

QString Failed() { return QString::fromUtf8("Utskriften kunde inte slutföras: utskriftssystemet svarar inte."); }
QString MayHaveBeenTaken() {
    return QString::fromUtf8(
        "Utskriften kan ha tagits emot: utskriftssystemet svarar inte. Se efter i utskriftskön innan du skriver ut "
        "igen.");
}

// The print system's newest job ends cancelled, and no document printed.
void ExpectCancelledWithoutDocument(PrivatePrintSystem& system) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return system.NewestJobState() == IPP_JSTATE_CANCELED; }, PatientMs))
        << "the job left without its document still waits, state " << system.NewestJobState();
    EXPECT_TRUE(system.Documents().isEmpty());
}

// A job of its own, as large as a test needs.
QueueJob JobOf(qsizetype bytes) {
    QueueJob job;
    job.PrinterName = PrivatePrintSystem::Queue;
    job.Title = "Systemutskrift";
    job.Pdf = "%PDF-1.4\n" + QByteArray(bytes, 'x');
    job.Paper = QPageSize(QPageSize::A4);
    return job;
}

struct SlowCase {
    const char* What;
    PrintSystemProxy::Pace Pace;
};

class SlowPrintSystem : public QueueWindows, public ::testing::WithParamInterface<SlowCase> {};

// The bound is on silence: a print system that answers every request late,
// or every answer in pieces further apart than the program looks, prints the
// job, although the whole hand-over takes longer than the bound.
TEST_P(SlowPrintSystem, IsWaitedForAndPrintsTheJobWithNothingSaid) {
    const ShortPrintSystemPatience patience(5000);
    const PrintSystemProxy proxy(System.Socket(), GetParam().Pace);
    ASSERT_TRUE(proxy.Listening());
    const int before = Threads();
    Print();
    EXPECT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages.front().toStdString();
    EXPECT_EQ(System.Documents().size(), 1);
    EXPECT_TRUE(ThreadsBackTo(before));
}

INSTANTIATE_TEST_SUITE_P(Answers, SlowPrintSystem,
                         ::testing::Values(SlowCase{"Late", {1500, 0, 0, 0}}, SlowCase{"InPieces", {0, 64, 150, 0}}),
                         [](const auto& test) { return std::string(test.param.What); });

// A large document over a slow link goes whole, taking longer than the
// silence bound: the print system that keeps reading it is answering, also
// once the program has written it all and only waits for the answer (here
// the connection takes the whole document in at once, and the print system
// reads it for longer than the bound).
struct LinkCase {
    const char* What;
    qsizetype Bytes;
    int BytesPerSecond;
    int PatienceMs;
};

class SlowPrintSystemLink : public PrintSystemAlone, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SlowPrintSystemLink, TakesALargeDocumentInOverALongWhile) {
    const LinkCase& c = GetParam();
    const ShortPrintSystemPatience patience(c.PatienceMs);
    const PrintSystemProxy proxy(System.Socket(), {0, 0, 0, c.BytesPerSecond});
    ASSERT_TRUE(proxy.Listening());
    const QueueJob job = JobOf(c.Bytes);
    EXPECT_EQ(SubmitJob(job), QueueAnswer::Accepting);
    ASSERT_EQ(System.Documents().size(), 1);
    EXPECT_EQ(QFile(System.Documents().front()).size(), job.Pdf.size());
}

INSTANTIATE_TEST_SUITE_P(Uploads, SlowPrintSystemLink,
                         ::testing::Values(LinkCase{"LongerThanTheBound", 300 * 1024, 100 * 1024, 2000},
                                           LinkCase{"ReadAfterTheLastWrite", 150 * 1024, 25 * 1024, 1000}),
                         [](const auto& test) { return std::string(test.param.What); });

// The print system stops as a request of the hand-over reaches it, and
// runs again: at once, or only after the program has said what became of the
// job.
struct StopCase {
    const char* What;
    int StopsAt;         // the operation of the request
    bool RunsAgainSoon;  // after a moment, within the bound
    QString Said;        // empty: nothing
    int Printed;
};

class StoppedPrintSystem : public QueueWindows, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppedPrintSystem, PrintsOnceWithNothingSaidOrSaysWhatBecameOfTheJob) {
    const StopCase& c = GetParam();
    const ShortPrintSystemPatience patience(3000);
    const auto pid = static_cast<pid_t>(System.Pid());
    std::atomic<bool> stopped{false};
    const bool soon = c.RunsAgainSoon;
    const PrintSystemProxy proxy(System.Socket(), {}, [&stopped, pid, soon, at = c.StopsAt](int operation) {
        if (operation != at || stopped.exchange(true)) return;
        ::kill(pid, SIGSTOP);
        if (soon)
            std::thread([pid] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                ::kill(pid, SIGCONT);
            }).detach();
    });
    ASSERT_TRUE(proxy.Listening());
    const int before = Threads();
    Print();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Dialogs.Messages, c.Said.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.Said});
    EXPECT_TRUE(ThreadsBackTo(before)) << "the question's thread lives on";
    System.Resume();
    ASSERT_TRUE(Settled()) << "a job was left waiting in the queue";
    EXPECT_EQ(System.Documents().size(), c.Printed);
}

INSTANTIATE_TEST_SUITE_P(WhileTheJobIsHandedOver, StoppedPrintSystem,
                         ::testing::Values(StopCase{"CreatingTheJobBriefly", IPP_OP_CREATE_JOB, true, QString(), 1},
                                           StopCase{"CreatingTheJob", IPP_OP_CREATE_JOB, false, Failed(), 0},
                                           StopCase{"TakingTheDocument", IPP_OP_SEND_DOCUMENT, false,
                                                    MayHaveBeenTaken(), 1}),
                         [](const auto& test) { return std::string(test.param.What); });

// Stopped while a document too large for the way there comes in: the
// document does not get there whole, so the job is cancelled and never
// prints, once the print system runs again. That is said once the print
// system has been silent for the bound: the write that found no room is
// not waited out a second time. (A wait of two bounds before the cancel
// began is what this catches; the cancel itself waits a short while.)
class StoppedPrintSystemJob : public PrintSystemAlone {};

TEST_F(StoppedPrintSystemJob, ALargeDocumentThatDoesNotGetThereWholeIsCancelled) {
    constexpr int Bound = 4000;
    const ShortPrintSystemPatience patience(Bound);
    const auto pid = static_cast<pid_t>(System.Pid());
    std::atomic<bool> stopped{false};
    const PrintSystemProxy proxy(System.Socket(), {}, [&stopped, pid](int operation) {
        if (operation == IPP_OP_SEND_DOCUMENT && !stopped.exchange(true)) ::kill(pid, SIGSTOP);
    });
    ASSERT_TRUE(proxy.Listening());
    const int before = Threads();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(SubmitJob(JobOf(8 * 1024 * 1024)), QueueAnswer::NoAnswer);
    EXPECT_LT(clock.elapsed(), 2 * Bound) << "said after the print system was silent for two bounds";
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(ThreadsBackTo(before)) << "the question's thread lives on";
    System.Resume();
    ExpectCancelledWithoutDocument(System);
}

// How much a fresh local connection takes in before the other side reads
// any of it, written in libcups' largest writes (its 32 KB buffer).
std::size_t ConnectionTakesIn() {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, pair) != 0) return 0;
    const std::string chunk(32 * 1024, 'x');
    std::size_t taken = 0;
    for (ssize_t n; (n = ::send(pair[0], chunk.data(), chunk.size(), MSG_NOSIGNAL)) > 0;)
        taken += static_cast<std::size_t>(n);
    ::close(pair[0]);
    ::close(pair[1]);
    return taken;
}

// The print system stops reading the document shortly before its end, so
// that the program's last write finds no room: the document did not go
// whole, however the writes before it went. It is said to have failed, and
// its job is cancelled and never prints, also once the rest could go on.
TEST_F(StoppedPrintSystemJob, ADocumentWhoseLastPieceCannotGoIsSaidFailedAndCancelled) {
    const ShortPrintSystemPatience patience(2000);
    const std::size_t takesIn = ConnectionTakesIn();
    ASSERT_GT(takesIn, 0u);
    PrintSystemProxy::Pace pace;
    pace.StallOperation = IPP_OP_SEND_DOCUMENT;
    pace.StallBytesLeft = takesIn + 16 * 1024;
    PrintSystemProxy proxy(System.Socket(), pace);
    ASSERT_TRUE(proxy.Listening());
    EXPECT_EQ(SubmitJob(JobOf(static_cast<qsizetype>(4 * takesIn))), QueueAnswer::NoAnswer);
    proxy.GoOn();
    ExpectCancelledWithoutDocument(System);
}

// The print system stops reading the document a little before its end,
// after the connection has taken all of it in, and goes on answering
// everything else: the job may print (whenever that connection goes on), and
// the player is told so; still waiting for its document when the print
// system is asked again, it is cancelled rather than left to print later,
// perhaps after the player printed it once more.
TEST_F(StoppedPrintSystemJob, AJobThatMayPrintButStillWaitsForItsDocumentIsCancelled) {
    const ShortPrintSystemPatience patience(1000);
    PrintSystemProxy::Pace pace;
    pace.StallOperation = IPP_OP_SEND_DOCUMENT;
    pace.StallBytesLeft = 8 * 1024;
    PrintSystemProxy proxy(System.Socket(), pace);
    ASSERT_TRUE(proxy.Listening());
    EXPECT_EQ(SubmitJob(JobOf(64 * 1024)), QueueAnswer::Unknown);
    ExpectCancelledWithoutDocument(System);
    proxy.GoOn();
}

// The print system makes the job and stops before its answer reaches the
// program, which never learns the job's id: said to have failed, and the
// job, left without its document, is cancelled once the print system runs
// again.
class StoppedAfterMakingTheJob : public QueueWindows {};

TEST_F(StoppedAfterMakingTheJob, ItsJobIsCancelledOnceThePrintSystemRunsAgain) {
    const ShortPrintSystemPatience patience(2000);
    const auto pid = static_cast<pid_t>(System.Pid());
    PrintSystemProxy::Pace pace;
    pace.DropAnswerTo = IPP_OP_CREATE_JOB;
    std::atomic<bool> stopped{false};
    const PrintSystemProxy proxy(System.Socket(), pace, {}, [&stopped, pid](int) {
        if (!stopped.exchange(true)) ::kill(pid, SIGSTOP);
    });
    ASSERT_TRUE(proxy.Listening());
    Print();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Dialogs.Messages, std::vector<QString>{Failed()});
    System.Resume();
    ExpectCancelledWithoutDocument(System);
}

// The answer to Create-Job trickles in byte by byte, so the print system is
// never silent, yet it comes only after the hand-over's limit: the job made
// then gets no document and is cancelled, whatever the player was told.
class LateJobAnswer : public PrintSystemAlone {};

TEST_F(LateJobAnswer, AJobMadeAfterTheLimitIsCancelled) {
    const ShortPrintSystemPatience patience(150);
    PrintSystemProxy::Pace pace;
    pace.AnswerPieceBytes = 1;
    pace.AnswerPieceMs = 10;
    const PrintSystemProxy proxy(System.Socket(), pace);
    ASSERT_TRUE(proxy.Listening());
    const QueueAnswer answer = SubmitJob(JobOf(1024));
    EXPECT_TRUE(answer == QueueAnswer::NoAnswer || answer == QueueAnswer::Unknown) << int(answer);
    ExpectCancelledWithoutDocument(System);
}

}  // namespace
}  // namespace vindra::test
