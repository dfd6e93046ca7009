#pragma once
// A print system of the test's own: a CUPS scheduler started from the
// machine's cupsd with its own configuration in a temporary folder,
// listening on a socket there, with one queue (and any the test adds). The test process is pointed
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
#include <vector>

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
    QString NewestJobAttribute(const char* name) { return NewestJobAttribute(name, Queue); }
    // The same of the newest job of the queue, or of any queue (nullptr).
    QString NewestJobAttribute(const char* name, const char* queue) {
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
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

    // Another queue that keeps its jobs, whose only papers are these
    // ("A4", "Letter", "Legal", "A5"), the first its default: a printer
    // whose description (a PPD of the test's own, text only) names them and
    // takes the PDF as it is.
    bool AddPaperQueue(const QString& name, const QStringList& papers) {
        static const PpdSize known[] = {
            {"A4", "", 595, 842}, {"Letter", "", 612, 792}, {"Legal", "", 612, 1008}, {"A5", "", 420, 595}};
        std::vector<PpdSize> sizes;
        for (const QString& paper : papers)
            for (const PpdSize& size : known)
                if (paper == QString::fromStdString(size.Name)) sizes.push_back(size);
        return AddQueueWithSizes(name, sizes, false);
    }

    // A size of a printer's description: its name, the text it shows (empty:
    // its name) and its size in points.
    struct PpdSize {
        std::string Name, Text;
        int Width, Height;
    };
    // Another queue that keeps its jobs and takes the PDF as it is, whose
    // description (a PPD of the test's own, text only) names these sizes, the
    // first its default, and with customRange also takes any size from
    // 1 x 1 in to 8.5 x 14 in. The print system names a size of no standard
    // name "custom_<size>_<size>" and the range's bounds "custom_min_..." and
    // "custom_max_...".
    bool AddQueueWithSizes(const QString& name, const std::vector<PpdSize>& sizes, bool customRange) {
        std::string ppd =
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
            "*LanguageEncoding: ISOLatin1\n*PCFileName: \"VINDRA.PPD\"\n*Manufacturer: \"Vindra\"\n"
            "*Product: \"(Prov)\"\n*ModelName: \"Vindra Prov\"\n*ShortNickName: \"Vindra Prov\"\n"
            "*NickName: \"Vindra Prov\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n"
            "*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
            "*TTRasterizer: Type42\n*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 -\"\n";
        const std::string first = sizes.empty() ? std::string() : sizes.front().Name;
        std::string sizeLines, areaLines, dimensionLines;
        for (const PpdSize& size : sizes) {
            const std::string n = size.Name + (size.Text.empty() ? "" : "/" + size.Text);
            const std::string w = std::to_string(size.Width), h = std::to_string(size.Height);
            sizeLines += "*PageSize " + n + ": \"<</PageSize[" + w + " " + h + "]>>setpagedevice\"\n";
            areaLines += "*ImageableArea " + n + ": \"0 0 " + w + " " + h + "\"\n";
            dimensionLines += "*PaperDimension " + n + ": \"" + w + " " + h + "\"\n";
        }
        ppd += "*OpenUI *PageSize: PickOne\n*DefaultPageSize: " + first + "\n" + sizeLines + "*CloseUI: *PageSize\n";
        ppd +=
            "*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: " + first + "\n" + sizeLines + "*CloseUI: *PageRegion\n";
        ppd += "*DefaultImageableArea: " + first + "\n" + areaLines;
        ppd += "*DefaultPaperDimension: " + first + "\n" + dimensionLines;
        if (customRange)
            ppd +=
                "*VariablePaperSize: True\n*HWMargins: 0 0 0 0\n*MaxMediaWidth: \"612\"\n*MaxMediaHeight: \"1008\"\n"
                "*CustomPageSize True: \"pop pop pop <</PageSize[5 -2 roll]/ImagingBBox null>>setpagedevice\"\n"
                "*ParamCustomPageSize Width: 1 points 72 612\n*ParamCustomPageSize Height: 2 points 72 1008\n"
                "*ParamCustomPageSize WidthOffset: 3 points 0 0\n*ParamCustomPageSize HeightOffset: 4 points 0 0\n"
                "*ParamCustomPageSize Orientation: 5 int 0 0\n";
        const QByteArray file = (name + ".ppd").toUtf8();
        Write(file.constData(), ppd);
        // lpadmin says on its error channel that printer drivers are going
        // away; only its failure is of interest.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", Socket());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(Program("lpadmin"), {"-p", name, "-E", "-v", "file://" + Path((name + ".out").toUtf8().constData()),
                                     "-P", Path(file.constData())});
        if (p.waitForFinished(PatientMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return true;
        std::fprintf(stderr, "lpadmin failed: %s\n", p.readAll().constData());
        return false;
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

// The player's client settings for the print system while it lives: a home
// folder and a system settings folder of the test's own, holding the
// lpoptions files the test writes, and no default printer named in the
// environment. The developer's own settings are neither read nor touched.
class PrivateClientSettings {
public:
    PrivateClientSettings() {
        QDir(folder_.path()).mkpath("home/.cups");
        QDir(folder_.path()).mkpath("etc");
        qputenv("HOME", QFile::encodeName(folder_.filePath("home")));
        qputenv("CUPS_SERVERROOT", QFile::encodeName(folder_.filePath("etc")));
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
    }
    ~PrivateClientSettings() {
        for (const Variable& v : before_)
            if (v.Set)
                qputenv(v.Name, v.Value);
            else
                qunsetenv(v.Name);
    }
    PrivateClientSettings(const PrivateClientSettings&) = delete;
    PrivateClientSettings& operator=(const PrivateClientSettings&) = delete;

    bool Valid() const { return folder_.isValid(); }
    // The player's ~/.cups/lpoptions and the system's lpoptions.
    void SetPlayerOptions(const QByteArray& lines) { Write("home/.cups/lpoptions", lines); }
    void SetSystemOptions(const QByteArray& lines) { Write("etc/lpoptions", lines); }

private:
    struct Variable {
        explicit Variable(const char* name) : Name(name), Value(qgetenv(name)), Set(qEnvironmentVariableIsSet(name)) {}
        const char* Name;
        QByteArray Value;
        bool Set;
    };
    void Write(const char* name, const QByteArray& lines) {
        QFile f(folder_.filePath(QString::fromUtf8(name)));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(lines);
    }
    const Variable before_[4] = {Variable("HOME"), Variable("CUPS_SERVERROOT"), Variable("LPDEST"),
                                 Variable("PRINTER")};
    QTemporaryDir folder_;
};

}  // namespace vindra::test
