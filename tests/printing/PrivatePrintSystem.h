#pragma once
// A print system of the test's own: a CUPS scheduler started from the
// machine's cupsd with its own configuration in a temporary folder,
// listening on a socket there, with one queue. The test process is pointed
// to it while it runs (its environment, which every question's thread
// reads, and this thread's own client) and back to the print server it saw
// before when it is gone; the scheduler is stopped on every way out, a crash
// of the test process included. The print system's programs are run by
// their full paths: a developer's PATH seldom holds the system folders.

#include <sys/prctl.h>
#include <unistd.h>

#include <cups/cups.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

#include "support/Patience.h"

namespace vindra::test {

class PrivatePrintSystem {
public:
    // The one queue: it keeps the document of every job it took.
    static constexpr const char* Queue = "vindra-prov";

    // settings: more lines of the scheduler's configuration.
    explicit PrivatePrintSystem(const std::string& settings = std::string()) : before_(qgetenv("CUPS_SERVER")) {
        for (const char* tool : {"cupsd", "lpadmin", "cupsreject", "cupsaccept", "cupsdisable", "cupsenable"})
            if (Program(tool).isEmpty()) {
                error_ = std::string("no ") + tool + " (Debian packages cups-daemon, cups-client)";
                return;
            }
        if (!folder_.isValid()) {
            error_ = "no temporary folder";
            return;
        }
        for (const char* dir : {"etc", "state", "cache", "tmp", "spool", "log"}) QDir(folder_.path()).mkpath(dir);
        Write("etc/cupsd.conf", "Listen " + Socket().toStdString() +
                                    "\n"
                                    "LogLevel warn\n"
                                    "WebInterface No\n"
                                    "Browsing No\n"
                                    "PreserveJobFiles Yes\n" +
                                    settings +
                                    "DefaultAuthType None\n"
                                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
        const std::string f = folder_.path().toStdString();
        Write("etc/cups-files.conf", "ServerRoot " + f + "/etc\nStateDir " + f + "/state\nCacheDir " + f +
                                         "/cache\nTempDir " + f + "/tmp\nRequestRoot " + f + "/spool\nErrorLog " + f +
                                         "/log/error_log\nAccessLog " + f + "/log/access_log\nPageLog " + f +
                                         "/log/page_log\nFileDevice Yes\nSandboxing Relaxed\n");
        scheduler_.setProgram(Program("cupsd"));
        scheduler_.setArguments({"-f", "-c", Path("etc/cupsd.conf"), "-s", Path("etc/cups-files.conf")});
        scheduler_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The scheduler ends with the test process, however that ends.
        scheduler_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        scheduler_.start();
        if (!scheduler_.waitForStarted(PatientMs)) {
            error_ = "cupsd did not start";
            return;
        }
        if (!QTest::qWaitFor([this] { return Answers() || scheduler_.state() != QProcess::Running; }, PatientMs) ||
            !Answers()) {
            error_ = "cupsd did not answer: " + Log();
            Stop();
            return;
        }
        // A queue that writes to a file, as a PDF printer of the desktop does.
        if (!Tool("lpadmin", {"-p", Queue, "-E", "-v", "file://" + Path("ut.pdf")})) {
            error_ = "lpadmin failed: " + Log();
            Stop();
            return;
        }
        qputenv("CUPS_SERVER", QFile::encodeName(Socket()));
        cupsSetServer(QFile::encodeName(Socket()).constData());
    }

    ~PrivatePrintSystem() {
        Stop();
        qputenv("CUPS_SERVER", before_);
        cupsSetServer(nullptr);
    }
    PrivatePrintSystem(const PrivatePrintSystem&) = delete;
    PrivatePrintSystem& operator=(const PrivatePrintSystem&) = delete;

    // Empty when the print system runs; else why it could not be started.
    const std::string& Error() const { return error_; }
    // Where CI runs, a print system that cannot be started is a failure of
    // the machine's set-up, not a reason to skip.
    static bool MustStart() { return !qEnvironmentVariableIsEmpty("CI"); }
    QString Socket() const { return Path("cups.sock"); }
    // The scheduler's process, to stop and resume it from another thread.
    qint64 Pid() const { return scheduler_.processId(); }

    // The print system's own tools, run against this one
    // (cupsreject, cupsaccept, cupsdisable, cupsenable, lpadmin).
    bool Tool(const QString& tool, const QStringList& arguments) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", Socket());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(Program(tool), arguments);
        return p.waitForFinished(PatientMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    bool Tool(const QString& tool) { return Tool(tool, {Queue}); }

    // The print system stops, as when it is stopped while the program runs.
    void Stop() {
        if (scheduler_.state() == QProcess::NotRunning) return;
        Resume();
        scheduler_.terminate();
        if (!scheduler_.waitForFinished(PatientMs)) {
            scheduler_.kill();
            scheduler_.waitForFinished(PatientMs);
        }
    }

    // The documents of the jobs the queue took, oldest first.
    QStringList Documents() const {
        QStringList documents;
        const QDir spool(Path("spool"));
        for (const QString& name : spool.entryList({"d*"}, QDir::Files, QDir::Name)) documents << spool.filePath(name);
        return documents;
    }
    // The first bytes of a document.
    static QByteArray Start(const QString& document, int bytes = 5) {
        QFile f(document);
        return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
    }
    // The state of the newest job (IPP_JSTATE_PENDING, _HELD, _COMPLETED, ...);
    // 0 when there is none.
    int NewestJobState() {
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, Queue, 0, CUPS_WHICHJOBS_ALL);
        int state = 0, newest = 0;
        for (int i = 0; i < n; ++i)
            if (jobs[i].id > newest) {
                newest = jobs[i].id;
                state = jobs[i].state;
            }
        cupsFreeJobs(n, jobs);
        return state;
    }

    // The print system hangs: it takes connections and answers nothing,
    // until it is resumed.
    void Pause() {
        if (scheduler_.state() == QProcess::Running) ::kill(static_cast<pid_t>(scheduler_.processId()), SIGSTOP);
    }
    void Resume() {
        if (scheduler_.state() == QProcess::Running) ::kill(static_cast<pid_t>(scheduler_.processId()), SIGCONT);
    }

    // An attribute of the newest job, as text ("2", "one-sided"); empty when
    // the job has none.
    QString NewestJobAttribute(const char* name) {
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, Queue, 0, CUPS_WHICHJOBS_ALL);
        int newest = 0;
        for (int i = 0; i < n; ++i) newest = std::max(newest, jobs[i].id);
        cupsFreeJobs(n, jobs);
        if (newest == 0) return QString();
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        char uri[HTTP_MAX_URI];
        std::snprintf(uri, sizeof(uri), "ipp://localhost/jobs/%d", newest);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ipp_t* answer = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        QString value;
        if (ipp_attribute_t* a = answer ? ippFindAttribute(answer, name, IPP_TAG_ZERO) : nullptr) {
            char text[256];
            ippAttributeString(a, text, sizeof(text));
            value = QString::fromUtf8(text);
        }
        ippDelete(answer);
        return value;
    }

private:
    // A program of the print system, looked for where Debian installs it.
    static QString Program(const QString& name) {
        return QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    }
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
    void Write(const char* name, const std::string& text) {
        QFile f(Path(name));
        if (f.open(QIODevice::WriteOnly)) f.write(text.data(), static_cast<qint64>(text.size()));
    }
    bool Answers() const {
        http_t* http = httpConnect2(Socket().toLocal8Bit().constData(), 0, nullptr, AF_UNSPEC,
                                    HTTP_ENCRYPTION_IF_REQUESTED, 1, 1000, nullptr);
        if (!http) return false;
        httpClose(http);
        return true;
    }
    std::string Log() const {
        QFile f(Path("log/error_log"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().right(2000).toStdString() : std::string();
    }

    QByteArray before_;
    QTemporaryDir folder_;
    QProcess scheduler_;
    std::string error_;
};

}  // namespace vindra::test
