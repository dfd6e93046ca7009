// A print system that is slow, or stops and runs again, while a job is
// handed over, through a proxy in front of a print system of the test's own
// (support/PrintSystemProxy.h): one that keeps answering, however late or
// slowly, is waited for and prints the job with nothing said; one that stops
// is given up. Whatever happens the job prints exactly once with nothing
// said, or is said to have failed and never prints, or is said to perhaps
// have been taken (and then prints once); nothing is left waiting in the
// queue, and the question's thread ends with the hand-over.
#include <dirent.h>
#include <sys/types.h>

#include <QFile>
#include <atomic>
#include <chrono>
#include <csignal>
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
// silence bound.
TEST(SlowPrintSystemLink, TakesALargeDocumentInOverALongWhile) {
    PrivatePrintSystem system;
    RequirePrintSystem(system);
    if (HasFailure() || IsSkipped()) return;
    const ShortPrintSystemPatience patience(2000);
    const PrintSystemProxy proxy(system.Socket(), {0, 0, 0, 100 * 1024});
    ASSERT_TRUE(proxy.Listening());
    const QueueJob job = JobOf(300 * 1024);
    EXPECT_EQ(SubmitJob(job), QueueAnswer::Accepting);
    ASSERT_EQ(system.Documents().size(), 1);
    EXPECT_EQ(QFile(system.Documents().front()).size(), job.Pdf.size());
}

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
// prints, once the print system runs again.
TEST(StoppedPrintSystemJob, ALargeDocumentThatDoesNotGetThereWholeIsCancelled) {
    PrivatePrintSystem system;
    RequirePrintSystem(system);
    if (HasFailure() || IsSkipped()) return;
    const ShortPrintSystemPatience patience(2000);
    const auto pid = static_cast<pid_t>(system.Pid());
    std::atomic<bool> stopped{false};
    const PrintSystemProxy proxy(system.Socket(), {}, [&stopped, pid](int operation) {
        if (operation == IPP_OP_SEND_DOCUMENT && !stopped.exchange(true)) ::kill(pid, SIGSTOP);
    });
    ASSERT_TRUE(proxy.Listening());
    const int before = Threads();
    EXPECT_EQ(SubmitJob(JobOf(8 * 1024 * 1024)), QueueAnswer::NoAnswer);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(ThreadsBackTo(before)) << "the question's thread lives on";
    system.Resume();
    EXPECT_TRUE(QTest::qWaitFor([&] { return system.NewestJobState() == IPP_JSTATE_CANCELED; }, PatientMs))
        << "the job left without its document still waits, state " << system.NewestJobState();
    EXPECT_TRUE(system.Documents().isEmpty());
}

}  // namespace
}  // namespace vindra::test
