#include "platform/PrintSystem.h"

#include <cups/cups.h>
#include <cups/pwg.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSizeF>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/AnswerWait.h"
#include "platform/PrintClientSettings.h"

namespace vindra {

namespace {

// A print system that has said nothing for this long has stopped answering:
// a local one answers at once, a busy or remote one within seconds.
std::atomic<int> patienceMs{10000};

// How long one action may take all told while the print system keeps
// answering, in silence bounds: a question costs a few answers, a job's
// hand-over carries its document, which takes its time over a slow link.
constexpr int QuestionLimit = 6;
constexpr int HandOverLimit = 30;
// A job that will not print is cancelled on a connection of its own, which
// waits this long at most.
constexpr int CancelMs = 2000;
// While a job's document goes out and its answer is awaited, the program
// looks this often whether the print system still takes in what it was sent.
constexpr int LookMs = 50;
// The document goes in pieces this small: the print system's progress
// through it shows in the connection's send queue piece by piece, and the
// wait can be given up between any two of them.
constexpr qsizetype Piece = 4 * 1024;
// Jobs the program gave up on are looked for again this often, on a thread
// of their own, until the print system has answered for each.
constexpr int StrayRetryMs = 3000;

using SteadyClock = std::chrono::steady_clock;

// The end of one action's wait, and how long the print system may stay
// silent meanwhile. The question's thread keeps its own copy alive: the GUI
// thread may have given up and gone on.
class Deadline {
public:
    Deadline(int limitMs, int silenceMs)
        : at_(SteadyClock::now() + std::chrono::milliseconds(limitMs)), silenceMs_(silenceMs) {}
    bool Passed() const { return givenUp_ || SteadyClock::now() >= at_; }
    // At least 1: a connection given 0 ms would wait without end.
    int LeftMs() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(at_ - SteadyClock::now()).count();
        return left < 1 ? 1 : static_cast<int>(left);
    }
    int SilenceMs() const { return silenceMs_; }
    void GiveUp() { givenUp_ = true; }

private:
    SteadyClock::time_point at_;
    int silenceMs_;
    std::atomic<bool> givenUp_{false};
};

// The bytes sent on a connection that the other side has not taken in yet
// (over the local socket: not read yet; over the network: not acknowledged).
int QueuedBytes(int fd) {
    int queued = 0;
    return ::ioctl(fd, SIOCOUTQ, &queued) == 0 ? queued : 0;
}

// Whether a connection still hears from the print system: something came,
// or the print system took in more of what it was sent (the connection's
// send queue changed). A print system that keeps reading a large document
// answers nothing until it has read it all, and is still answering.
class Watch {
public:
    explicit Watch(const Deadline& deadline) : deadline_(deadline), heard_(SteadyClock::now()) {}
    void Heard() { heard_ = SteadyClock::now(); }
    // Whether to wait on: the action's time is not up and the print system
    // has not been silent for the bound.
    bool GoOn(int fd) {
        if (deadline_.Passed()) return false;
        if (const int queued = QueuedBytes(fd); queued != queued_) {
            queued_ = queued;
            Heard();
        }
        return SteadyClock::now() - heard_ < std::chrono::milliseconds(deadline_.SilenceMs());
    }

private:
    const Deadline& deadline_;
    SteadyClock::time_point heard_;
    int queued_ = 0;
};

// libcups waits for each piece of an answer's IPP message at most the
// connection's timeout and does not ask the timeout callback then: with a
// short timeout, every answer that came in pieces further apart failed,
// however steadily the print system went on answering. The timeout is
// therefore the silence bound itself; the callback, asked once a wait has
// lasted that long, ends it unless the print system took in more of what
// it was sent meanwhile.
int StillAnswering(http_t* http, void* watch) { return static_cast<Watch*>(watch)->GoOn(httpGetFd(http)) ? 1 : 0; }

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using PrintConnection = std::unique_ptr<http_t, HttpClose>;
using IppReply = std::unique_ptr<ipp_t, IppDelete>;

// Where the print system is: its host or local socket, and its port.
struct PrintServer {
    QByteArray Host;
    int Port = 0;
};
// The print system the environment and the client settings name, read anew
// by each question's thread.
PrintServer NamedPrintServer() { return {QByteArray(cupsServer()), ippPort()}; }

// A connection to the print system on which no wait lasts longer than the
// silence bound, nor past the deadline; null when none was made. The watch
// outlives the connection.
PrintConnection Connect(const Deadline& deadline, Watch& watch, const PrintServer& server = NamedPrintServer()) {
    const int ms = std::min(deadline.LeftMs(), deadline.SilenceMs());
    PrintConnection http(
        httpConnect2(server.Host.constData(), server.Port, nullptr, AF_UNSPEC, cupsEncryption(), 1, ms, nullptr));
    if (http) httpSetTimeout(http.get(), deadline.SilenceMs() / 1000.0, StillAnswering, &watch);
    return http;
}

// Waits until the connection can be read (an answer, or its end) or
// written, looking every LookMs whether the print system still answers;
// false when it fell silent or the action's time is up.
bool Await(http_t* http, Watch& watch, short events) {
    if ((events & POLLIN) && httpGetReady(http) > 0) return true;
    const int fd = httpGetFd(http);
    for (;;) {
        pollfd ready{fd, events, 0};
        const int n = ::poll(&ready, 1, LookMs);
        // A broken connection is left for libcups to find.
        if (n > 0 || (n < 0 && errno != EINTR)) {
            if (events & POLLIN) watch.Heard();
            return true;
        }
        if (!watch.GoOn(fd)) return false;
    }
}

// Over the network, bytes the print system has not taken in yet can be
// withdrawn: a connection reset when it closes drops them, and a request
// whose leave ("100 Continue") cannot be given any more is dropped too.
// Over the local socket what was sent already waits in the print system's
// own queue, and it reads it when it runs again.
bool OverTheNetwork(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    return ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           (address.ss_family == AF_INET || address.ss_family == AF_INET6);
}
// The connection is reset as it closes rather than ended in order.
void ResetOnClose(http_t* http) {
    const int fd = httpGetFd(http);
    if (fd < 0 || !OverTheNetwork(fd)) return;
    const linger reset{1, 0};
    static_cast<void>(::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset)));
}

// Jobs the program gave up on (StrayJob, below): cancelled as far as the
// print system answers, and tried again later while any is left.
void CancelStrays();
void TryStraysAgainLater();

// How long the GUI thread waits for a question's answer: the whole action's
// limit, then, for a job, a while longer for the question's thread to end
// what it was doing (a wait, a cancel) and say what became of the job.
struct Patience {
    int LimitMs;
    int VerdictMs;
};

// Runs question on a thread of its own and waits for its answer, the
// windows repainting under the hourglass. The thread first cancels the jobs
// given up on before, as far as the print system answers. At the limit the question is
// given up (its thread stops at its next step); noVerdict when its answer
// has not come even after the verdict's wait, noAnswer when the thread
// could not start.
template <typename Result>
Result AskOnItsOwnThread(std::function<Result(Deadline&)> question, Result noAnswer, Patience patience,
                         Result noVerdict) {
    struct Shared {
        Shared(int limitMs, int silenceMs) : Time(limitMs, silenceMs) {}
        Deadline Time;
        std::mutex Lock;
        std::condition_variable Came;
        std::optional<Result> Answer;
    };
    const int silenceMs = PrintSystemPatienceMs();
    auto shared = std::make_shared<Shared>(patience.LimitMs, silenceMs);
    try {
        std::thread([shared, question = std::move(question)] {
            CancelStrays();
            Result answer = question(shared->Time);
            const std::lock_guard lock(shared->Lock);
            shared->Answer = std::move(answer);
            shared->Came.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return noAnswer;
    }
    // Jobs given up on during the question are tried again later.
    struct TryStraysOnReturn {
        ~TryStraysOnReturn() { TryStraysAgainLater(); }
    } tryStrays;
    AnswerWait wait;
    std::unique_lock lock(shared->Lock);
    const auto waitUntil = [&](const Deadline& end) {
        while (!shared->Answer && !end.Passed()) {
            lock.unlock();
            wait.Pump();
            lock.lock();
            shared->Came.wait_for(lock, std::chrono::milliseconds(10));
        }
    };
    waitUntil(shared->Time);
    if (!shared->Answer) {
        shared->Time.GiveUp();
        waitUntil(Deadline(patience.VerdictMs, silenceMs));
        if (!shared->Answer) return noVerdict;
    }
    return std::move(*shared->Answer);
}

// A question whose answer changes nothing at the print system: at the limit
// it is given up at once.
template <typename Result>
Result AskOnItsOwnThread(std::function<Result(Deadline&)> question, Result noAnswer) {
    const Patience patience{QuestionLimit * PrintSystemPatienceMs(), 0};
    return AskOnItsOwnThread<Result>(std::move(question), noAnswer, patience, noAnswer);
}

// A request from the player, about a queue (and its jobs) when uri is given.
ipp_t* NewRequest(ipp_op_t operation, const QByteArray& uri = QByteArray()) {
    ipp_t* request = ippNewRequest(operation);
    if (!uri.isEmpty()) ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

// The queue's address at the print system.
QByteArray PrinterUri(const QString& printerName) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     CutPrinterName(printerName).Queue.toUtf8().constData());
    return QByteArray(uri);
}

QString Text(ipp_attribute_t* a) { return QString::fromUtf8(ippGetString(a, 0, nullptr)); }

// The toolkit's paper of a media name's size ("iso_a4_210x297mm", or
// "custom_4x4in_4x4in" of a printer's own size that has no standard name):
// its paper of the same size where it knows one; invalid for a name of no
// size and for the bounds of the range of custom sizes a printer takes
// ("custom_min_1x1in", "custom_max_8.5x14in"), which are no paper to print
// on.
QPageSize PaperOf(const char* name) {
    if (!name) return QPageSize();
    if (const std::string_view media(name); media.starts_with("custom_min_") || media.starts_with("custom_max_"))
        return QPageSize();
    const pwg_media_t* size = pwgMediaForPWG(name);
    if (!size || size->width <= 0 || size->length <= 0) return QPageSize();
    // The media sizes are in hundredths of a millimetre.
    return QPageSize(QSizeF(size->width / 100.0, size->length / 100.0), QPageSize::Millimeter, QString(),
                     QPageSize::FuzzyMatch);
}

// A printer's papers from its media names, each size once.
QList<QPageSize> Papers(ipp_attribute_t* media) {
    QList<QPageSize> papers;
    for (int i = 0; i < ippGetCount(media); ++i) {
        const QPageSize paper = PaperOf(ippGetString(media, i, nullptr));
        if (paper.isValid() && !HasPaper(papers, paper)) papers << paper;
    }
    return papers;
}

bool PrintsTwoSided(ipp_attribute_t* sides) {
    for (int i = 0; i < ippGetCount(sides); ++i)
        if (std::string_view(ippGetString(sides, i, nullptr)).starts_with("two-sided")) return true;
    return false;
}

// Whether a printer's print-scaling-supported offers printing unscaled.
bool OffersUnscaled(ipp_attribute_t* scaling) {
    for (int i = 0; i < ippGetCount(scaling); ++i)
        if (std::string_view(ippGetString(scaling, i, nullptr)) == "none") return true;
    return false;
}

// What the set-up asks of every printer, and where each answer goes.
struct PrinterAttribute {
    const char* Name;
    void (*Read)(QueueDetails&, ipp_attribute_t*);
};
const PrinterAttribute PrinterAttributes[] = {
    {"printer-name", [](QueueDetails& q, ipp_attribute_t* a) { q.Name = Text(a); }},
    {"printer-state", [](QueueDetails& q, ipp_attribute_t* a) { q.State = ippGetInteger(a, 0); }},
    {"printer-make-and-model", [](QueueDetails& q, ipp_attribute_t* a) { q.MakeAndModel = Text(a); }},
    {"printer-location", [](QueueDetails& q, ipp_attribute_t* a) { q.Location = Text(a); }},
    {"printer-info", [](QueueDetails& q, ipp_attribute_t* a) { q.Info = Text(a); }},
    {"media-supported", [](QueueDetails& q, ipp_attribute_t* a) { q.Papers = Papers(a); }},
    {"media-default",
     [](QueueDetails& q, ipp_attribute_t* a) { q.DefaultPaper = PaperOf(ippGetString(a, 0, nullptr)); }},
    {"print-scaling-supported", [](QueueDetails& q, ipp_attribute_t* a) { q.TakesUnscaled = OffersUnscaled(a); }},
    {"sides-supported", [](QueueDetails& q, ipp_attribute_t* a) { q.TwoSided = PrintsTwoSided(a); }},
};

// The printers of a CUPS-Get-Printers answer, one group each.
std::vector<QueueDetails> QueuesOf(ipp_t* answer) {
    std::vector<QueueDetails> queues;
    ipp_attribute_t* a = ippFirstAttribute(answer);
    while (a) {
        while (a && ippGetGroupTag(a) != IPP_TAG_PRINTER) a = ippNextAttribute(answer);
        QueueDetails q;
        for (; a && ippGetGroupTag(a) == IPP_TAG_PRINTER; a = ippNextAttribute(answer)) {
            const std::string_view name = ippGetName(a) ? ippGetName(a) : "";
            for (const PrinterAttribute& attribute : PrinterAttributes)
                if (name == attribute.Name) attribute.Read(q, a);
        }
        if (!q.Name.isEmpty()) queues.push_back(std::move(q));
    }
    return queues;
}

// The queues with every saved instance of the player's client settings
// after its queue, described as it is; an instance of a queue the print
// system does not have is left out.
std::vector<QueueDetails> WithInstances(std::vector<QueueDetails> queues, const QStringList& instances) {
    std::vector<QueueDetails> listed;
    for (QueueDetails& queue : queues) {
        listed.push_back(queue);
        for (const QString& instance : instances)
            if (const PrinterName name = CutPrinterName(instance);
                name.Queue.compare(queue.Name, Qt::CaseInsensitive) == 0) {
                listed.push_back(queue);
                listed.back().Name = queue.Name + '/' + name.Instance;
            }
    }
    return listed;
}

// The print system's own default printer: empty when it has none; nullopt
// when it did not answer.
std::optional<QString> AskDefaultPrinter(http_t* http, const Deadline& deadline) {
    ipp_t* request = NewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    const IppReply answer(cupsDoRequest(http, request, "/"));
    if (deadline.Passed() || (!answer && httpError(http) != 0)) return std::nullopt;
    ipp_attribute_t* name = answer ? ippFindAttribute(answer.get(), "printer-name", IPP_TAG_NAME) : nullptr;
    return name ? Text(name) : QString();
}

// The listed printer of that name, spelled as listed (the print system's
// names are the same whatever their letters' case); empty when none is.
QString ListedName(const std::vector<QueueDetails>& queues, const QString& name) {
    for (const QueueDetails& q : queues)
        if (q.Name.compare(name, Qt::CaseInsensitive) == 0) return q.Name;
    return QString();
}

PrintSystemView AskForPrinters(Deadline& deadline) {
    PrintSystemView view;
    Watch watch(deadline);
    const PrintConnection http = Connect(deadline, watch);
    if (!http) return view;
    ipp_t* request = NewRequest(IPP_OP_CUPS_GET_PRINTERS);
    std::array<const char*, std::size(PrinterAttributes)> wanted{};
    std::transform(std::begin(PrinterAttributes), std::end(PrinterAttributes), wanted.begin(),
                   [](const PrinterAttribute& a) { return a.Name; });
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", wanted.size(), nullptr,
                  wanted.data());
    // cupsDoRequest takes the request and frees it.
    const IppReply answer(cupsDoRequest(http.get(), request, "/"));
    if (deadline.Passed()) return view;
    // A print system without printers says it found none.
    const ipp_status_t status = answer ? ippGetStatusCode(answer.get()) : cupsLastError();
    if (status >= IPP_STATUS_REDIRECTION_OTHER_SITE && status != IPP_STATUS_ERROR_NOT_FOUND) return view;

    // The player's settings are read from their files as the client library
    // reads them, not through its look-ups: those look for a default that the
    // print system does not have on connections of their own, without a
    // bound. The default the player set (an instance too) comes before the
    // print system's own.
    const PrintClientSettings client = ReadPrintClientSettings();
    QStringList instances = client.Instances;
    if (!CutPrinterName(client.DefaultName).Instance.isEmpty() &&
        !instances.contains(client.DefaultName, Qt::CaseInsensitive))
        instances << client.DefaultName;
    if (answer) view.Queues = WithInstances(QueuesOf(answer.get()), instances);
    QString defaultName = client.DefaultName;
    if (defaultName.isEmpty()) {
        const std::optional<QString> own = AskDefaultPrinter(http.get(), deadline);
        if (!own) return PrintSystemView();
        defaultName = *own;
    }
    view.DefaultName = ListedName(view.Queues, defaultName);
    view.Answered = true;
    return view;
}

QueueAnswer AnswerOf(ipp_status_t status) {
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE) return QueueAnswer::Accepting;
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return QueueAnswer::Refusing;
    case IPP_STATUS_ERROR_NOT_FOUND: return QueueAnswer::Missing;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return QueueAnswer::NoAnswer;
    default: return QueueAnswer::NotTaken;
    }
}

// Why a question the print system did not grant failed: a connection that
// broke or ran out of time is no answer.
QueueAnswer FailureOf(const Deadline& deadline, http_t* http, ipp_status_t status) {
    if (deadline.Passed() || httpError(http) != 0) return QueueAnswer::NoAnswer;
    const QueueAnswer answer = AnswerOf(status);
    return answer == QueueAnswer::Accepting ? QueueAnswer::NotTaken : answer;
}

QueueAnswer AskQueueNow(Deadline& deadline, const QString& printerName) {
    Watch watch(deadline);
    const PrintConnection http = Connect(deadline, watch);
    if (!http) return QueueAnswer::NoAnswer;
    ipp_t* request = NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, PrinterUri(printerName));
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-is-accepting-jobs");
    const IppReply answer(cupsDoRequest(http.get(), request, "/"));
    if (!answer) return FailureOf(deadline, http.get(), cupsLastError());
    const ipp_status_t status = ippGetStatusCode(answer.get());
    if (status >= IPP_STATUS_REDIRECTION_OTHER_SITE) return FailureOf(deadline, http.get(), status);
    ipp_attribute_t* accepting = ippFindAttribute(answer.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    // A queue that does not say takes jobs, as the print system's own
    // clients take it.
    return !accepting || ippGetBoolean(accepting, 0) ? QueueAnswer::Accepting : QueueAnswer::Refusing;
}

// Sends the head of a request (its HTTP header and IPP message) that
// following more bytes complete, without asking the print system's leave
// first ("Expect: 100-continue", as libcups' own requests do). A print
// system that reads a request only after the program has stopped waiting
// (one that was stopped and runs again) drops a request that waits for its
// leave, and carries out one that does not.
bool SendWhole(http_t* http, ipp_t* request, size_t following) {
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(http, ippLength(request) + following);
    if (httpPost(http, "/") != 0) return false;
    ippSetState(request, IPP_STATE_IDLE);
    for (ipp_state_t state; (state = ippWrite(http, request)) != IPP_STATE_DATA;)
        if (state == IPP_STATE_ERROR) return false;
    return true;
}

// A job the program made, or may have made, and gave up on. One said to
// have failed must not print, and is cancelled once the print system
// answers again; one whose id never came is the player's own job of its
// name, made in the minute around the hand-over, that is still without its
// document. One that may print (its whole document went, no answer came) is
// cancelled only if the print system, answering again, still waits for its
// document at two tries in a row: it would otherwise print whenever the
// stalled connection goes on, perhaps after the player printed it again.
struct StrayJob {
    PrintServer Server;  // the print system that has it
    QByteArray Uri;
    int Id = 0;  // 0: never learnt
    QByteArray Name;
    std::time_t MadeFrom = 0, MadeUntil = 0;
    bool OnlyWhileStuck = false;
    int SeenStuck = 0;  // tries in a row that found it still waiting for its document
};
constexpr std::time_t StraySlackSeconds = 60;

class StrayJobs {
public:
    void Add(StrayJob job) {
        const std::lock_guard lock(lock_);
        jobs_.push_back(std::move(job));
    }
    std::vector<StrayJob> TakeAll() {
        const std::lock_guard lock(lock_);
        return std::exchange(jobs_, {});
    }
    bool Any() {
        const std::lock_guard lock(lock_);
        return !jobs_.empty();
    }

private:
    std::mutex lock_;
    std::vector<StrayJob> jobs_;
};
// Never destroyed: a question's thread may still use it as the program ends.
StrayJobs& Strays() {
    static auto* strays = new StrayJobs;
    return *strays;
}

// A connection for a cancel and the look-up before it: a short while at
// most.
Deadline CancelDeadline() { return Deadline(CancelMs, std::min(CancelMs, PrintSystemPatienceMs())); }

// Cancels a job that will not print, on a connection of its own that waits
// a short while at most; false when the print system did not answer. The
// request goes whole without waiting for leave: a print system that reads
// it only later cancels the job all the same.
bool CancelJob(const PrintServer& server, const QByteArray& uri, int id) {
    const Deadline deadline = CancelDeadline();
    Watch watch(deadline);
    const PrintConnection http = Connect(deadline, watch, server);
    if (!http) return false;
    const IppReply request(NewRequest(IPP_OP_CANCEL_JOB, uri));
    ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    if (!SendWhole(http.get(), request.get(), 0)) return false;
    // Any answer settles it: a job that has ended already cannot be
    // cancelled, and is no stray either.
    return IppReply(cupsGetResponse(http.get(), "/")) != nullptr;
}

// What a look-up at the print system tells of a job.
struct JobSeen {
    int Id = 0;
    QByteArray Name;
    std::time_t Made = 0;
    int State = 0;  // 0: not said
    bool WithoutDocument = false;
};

// The jobs a Get-Jobs or Get-Job-Attributes request about the stray's queue
// tells of, asked on a connection of its own that waits a short while at
// most; nullopt when the print system did not answer. Takes the request.
std::optional<std::vector<JobSeen>> LookUpJobs(const StrayJob& stray, ipp_t* request) {
    static const char* const wanted[] = {
        "job-id", "job-name", "time-at-creation", "job-state", "number-of-documents", "job-state-reasons"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(wanted), nullptr,
                  wanted);
    const Deadline deadline = CancelDeadline();
    Watch watch(deadline);
    const PrintConnection http = Connect(deadline, watch, stray.Server);
    if (!http) {
        ippDelete(request);
        return std::nullopt;
    }
    const IppReply answer(cupsDoRequest(http.get(), request, "/"));
    if (!answer) return std::nullopt;
    std::vector<JobSeen> jobs;
    ipp_attribute_t* a = ippFirstAttribute(answer.get());
    while (a) {
        while (a && ippGetGroupTag(a) != IPP_TAG_JOB) a = ippNextAttribute(answer.get());
        if (!a) break;
        JobSeen job;
        int documents = -1;
        bool incoming = false;
        for (; a && ippGetGroupTag(a) == IPP_TAG_JOB; a = ippNextAttribute(answer.get())) {
            const std::string_view name = ippGetName(a) ? ippGetName(a) : "";
            if (name == "job-id")
                job.Id = ippGetInteger(a, 0);
            else if (name == "job-name")
                job.Name = QByteArray(ippGetString(a, 0, nullptr));
            else if (name == "time-at-creation")
                job.Made = ippGetInteger(a, 0);
            else if (name == "job-state")
                job.State = ippGetInteger(a, 0);
            else if (name == "number-of-documents")
                documents = ippGetInteger(a, 0);
            else if (name == "job-state-reasons")
                for (int i = 0; i < ippGetCount(a); ++i)
                    incoming = incoming || std::string_view(ippGetString(a, i, nullptr)) == "job-incoming";
        }
        job.WithoutDocument = documents == 0 || (documents < 0 && incoming);
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// The stray's jobs at the print system: the player's own of its name, made
// in its minute, still without a document; nullopt when the print system
// did not answer.
std::optional<std::vector<int>> JobsWithoutDocument(const StrayJob& stray) {
    ipp_t* request = NewRequest(IPP_OP_GET_JOBS, stray.Uri);
    ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
    const std::optional<std::vector<JobSeen>> jobs = LookUpJobs(stray, request);
    if (!jobs) return std::nullopt;
    std::vector<int> ids;
    for (const JobSeen& job : *jobs)
        if (job.Id > 0 && job.Name == stray.Name && job.Made >= stray.MadeFrom && job.Made <= stray.MadeUntil &&
            job.WithoutDocument)
            ids.push_back(job.Id);
    return ids;
}

// Whether the job still waits for its document; nullopt when the print
// system did not answer.
std::optional<bool> WaitsForItsDocument(const StrayJob& stray) {
    ipp_t* request = NewRequest(IPP_OP_GET_JOB_ATTRIBUTES, stray.Uri);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", stray.Id);
    const std::optional<std::vector<JobSeen>> jobs = LookUpJobs(stray, request);
    if (!jobs) return std::nullopt;
    return !jobs->empty() && jobs->front().State != 0 && jobs->front().State <= IPP_JSTATE_HELD &&
           jobs->front().WithoutDocument;
}

// Cancels the stray job; false when it is to be tried again (the print
// system did not answer, or a job that may print has not been seen stuck
// long enough).
bool CancelStray(StrayJob& stray) {
    if (stray.OnlyWhileStuck) {
        const std::optional<bool> stuck = WaitsForItsDocument(stray);
        stray.SeenStuck = stuck && *stuck ? stray.SeenStuck + 1 : 0;
        if (!stuck) return false;
        if (!*stuck) return true;
        if (stray.SeenStuck < 2) return false;
    }
    if (stray.Id > 0) return CancelJob(stray.Server, stray.Uri, stray.Id);
    const std::optional<std::vector<int>> ids = JobsWithoutDocument(stray);
    if (!ids) return false;
    bool answered = true;
    for (const int id : *ids) answered = CancelJob(stray.Server, stray.Uri, id) && answered;
    return answered;
}

// Cancels every job the program gave up on, as far as the print system
// answers; the others wait for the next try.
void CancelStrays() {
    for (StrayJob& stray : Strays().TakeAll())
        if (!CancelStray(stray)) Strays().Add(std::move(stray));
}

// While jobs given up on are left, they are tried again every little while
// on a thread of their own, one try at a time; every question tries them
// first too. Only on the thread of the toolkit's loop.
std::atomic<bool> strayTryRunning{false};
void TryStraysAgainLater() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread() || !Strays().Any()) return;
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(app);
        timer->setInterval(StrayRetryMs);
        QObject::connect(timer, &QTimer::timeout, [] {
            if (strayTryRunning.exchange(true)) return;
            if (!Strays().Any()) {
                strayTryRunning = false;
                timer->stop();
                return;
            }
            try {
                std::thread([] {
                    CancelStrays();
                    strayTryRunning = false;
                }).detach();
            } catch (const std::system_error&) {
                strayTryRunning = false;
            }
        });
    }
    if (!timer->isActive()) timer->start();
}

// The job's options: the instance's saved ones, then the player's choices.
int JobOptions(const QueueJob& job, cups_option_t** options) {
    int count = AddSavedOptions(job.PrinterName, 0, options);
    const QSizeF mm = job.Paper.size(QPageSize::Millimeter);
    const pwg_media_t* media = pwgMediaForSize(qRound(mm.width() * 100), qRound(mm.height() * 100));
    const QByteArray paper = media && media->pwg ? QByteArray(media->pwg) : job.Paper.key().toUtf8();
    count = cupsAddOption("media", paper.constData(), count, options);
    if (job.Unscaled) count = cupsAddOption("print-scaling", "none", count, options);
    count = cupsAddOption("orientation-requested", job.Landscape ? "4" : "3", count, options);
    // One copy is said too: a queue's default or an instance's saved count
    // would otherwise print more than the player chose.
    const int copies = std::max(1, job.Copies);
    count = cupsAddOption("copies", QByteArray::number(copies).constData(), count, options);
    if (copies > 1)
        count = cupsAddOption("multiple-document-handling", "separate-documents-collated-copies", count, options);
    const char* sides = job.Sides == PrintSides::LongEdge    ? "two-sided-long-edge"
                        : job.Sides == PrintSides::ShortEdge ? "two-sided-short-edge"
                                                             : "one-sided";
    return cupsAddOption("sides", sides, count, options);
}

// The job made for the document: its id, or why none was made.
struct MadeJob {
    int Id = 0;
    QueueAnswer Failure = QueueAnswer::NoAnswer;
};

// Create-Job. A request whose answer did not come whole may have made a job
// all the same: the job is left to be found and cancelled.
MadeJob CreateJob(http_t* http, const Deadline& deadline, const QueueJob& job, const PrintServer& server,
                  const QByteArray& uri) {
    cups_option_t* options = nullptr;
    const int count = JobOptions(job, &options);
    const QByteArray title = job.Title.toUtf8();
    ipp_t* create = NewRequest(IPP_OP_CREATE_JOB, uri);
    ippAddString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    cupsEncodeOptions2(create, count, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(create, count, options, IPP_TAG_JOB);
    cupsFreeOptions(count, options);
    if (deadline.Passed()) {
        ippDelete(create);
        return {};
    }
    const std::time_t sent = std::time(nullptr);
    // This request waits for the print system's leave: one read only after
    // the program has given up makes no job.
    const IppReply created(cupsDoRequest(http, create, "/"));
    const ipp_status_t status = created ? ippGetStatusCode(created.get()) : cupsLastError();
    ipp_attribute_t* idAttribute = created ? ippFindAttribute(created.get(), "job-id", IPP_TAG_INTEGER) : nullptr;
    const int id = idAttribute ? ippGetInteger(idAttribute, 0) : 0;
    if (created && status < IPP_STATUS_REDIRECTION_OTHER_SITE && id > 0) return {id, QueueAnswer::Accepting};
    // A refusal, as an IPP or an HTTP answer, made no job.
    if ((created && status >= IPP_STATUS_REDIRECTION_OTHER_SITE) ||
        (!created && httpGetStatus(http) >= HTTP_STATUS_MULTIPLE_CHOICES))
        return {0, FailureOf(deadline, http, status)};
    ResetOnClose(http);
    Strays().Add({server, uri, 0, title, sent - StraySlackSeconds, std::time(nullptr) + StraySlackSeconds});
    return {0, FailureOf(deadline, http, created ? IPP_STATUS_ERROR_INTERNAL : status)};
}

// How the document went.
enum class Delivery {
    Whole,     // every byte written, none left in libcups' buffer
    Answered,  // the print system answered before it had the whole document
    Broken,    // a write failed
    GaveUp,    // the print system stopped taking it in, or the time was up
};

// Send-Document, the document in small pieces. Each goes once the
// connection takes it, and the wait for room gives up once the print
// system has taken nothing in for the silence bound.
Delivery SendDocument(http_t* http, Watch& watch, const Deadline& deadline, const QByteArray& uri, int id,
                      const QueueJob& job) {
    const QByteArray title = job.Title.toUtf8();
    const IppReply send(NewRequest(IPP_OP_SEND_DOCUMENT, uri));
    ippAddInteger(send.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    ippAddString(send.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, title.constData());
    ippAddString(send.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    ippAddBoolean(send.get(), IPP_TAG_OPERATION, "last-document", 1);
    const QByteArray& pdf = job.Pdf;
    if (!SendWhole(http, send.get(), static_cast<size_t>(pdf.size()))) return Delivery::Broken;
    for (qsizetype at = 0; at < pdf.size(); at += Piece) {
        if (deadline.Passed()) return Delivery::GaveUp;
        if (httpWait(http, 0)) return Delivery::Answered;
        if (!Await(http, watch, POLLOUT)) return Delivery::GaveUp;
        const auto piece = static_cast<size_t>(std::min(Piece, pdf.size() - at));
        if (httpWrite2(http, pdf.constData() + at, piece) < 0 || httpFlushWrite(http) < 0) return Delivery::Broken;
        watch.Heard();
    }
    return httpGetPending(http) == 0 ? Delivery::Whole : Delivery::Broken;
}

// What became of the job once its document went, or did not: taken; may
// print (it went whole and no answer came); or why it will not print.
QueueAnswer Verdict(http_t* http, Watch& watch, Delivery delivery) {
    const bool whole = delivery == Delivery::Whole;
    if (delivery == Delivery::GaveUp) return QueueAnswer::NoAnswer;
    // A print system that closed the connection may have said why.
    if (delivery == Delivery::Broken && httpError(http) != EPIPE && httpError(http) != ECONNRESET)
        return QueueAnswer::NoAnswer;
    if (!Await(http, watch, POLLIN)) {
        // Silent after the whole document. Bytes of it still on their way
        // over the network are withdrawn as the connection is reset: the
        // job then never gets its document.
        const int fd = httpGetFd(http);
        return whole && !(OverTheNetwork(fd) && QueuedBytes(fd) > 0) ? QueueAnswer::Unknown : QueueAnswer::NoAnswer;
    }
    const IppReply answer(cupsGetResponse(http, "/"));
    if (answer) {
        const ipp_status_t status = ippGetStatusCode(answer.get());
        if (whole && status < IPP_STATUS_REDIRECTION_OTHER_SITE) return QueueAnswer::Accepting;
        const QueueAnswer said = AnswerOf(status);
        return said == QueueAnswer::Accepting ? QueueAnswer::NotTaken : said;
    }
    if (httpGetStatus(http) >= HTTP_STATUS_MULTIPLE_CHOICES) return QueueAnswer::NotTaken;
    return whole ? QueueAnswer::Unknown : QueueAnswer::NoAnswer;
}

// Hands a job over in two requests, Create-Job and Send-Document. Whatever
// happens, the answer says whether it prints: a job created that will not
// get its whole document is cancelled, and one whose document went whole
// and whose answer never came may still print.
QueueAnswer SubmitNow(Deadline& deadline, const QueueJob& job) {
    const PrintServer server = NamedPrintServer();
    Watch watch(deadline);
    PrintConnection http = Connect(deadline, watch, server);
    if (!http) return QueueAnswer::NoAnswer;
    const QByteArray uri = PrinterUri(job.PrinterName);
    const MadeJob made = CreateJob(http.get(), deadline, job, server, uri);
    if (made.Id == 0) return made.Failure;
    // From here on the job exists: one that will not print is cancelled.
    const QueueAnswer answer =
        deadline.Passed() ? QueueAnswer::NoAnswer
                          : Verdict(http.get(), watch, SendDocument(http.get(), watch, deadline, uri, made.Id, job));
    if (answer == QueueAnswer::Unknown) {
        Strays().Add({server, uri, made.Id, QByteArray(), 0, 0, true, 0});
    }
    if (answer == QueueAnswer::Accepting || answer == QueueAnswer::Unknown) return answer;
    ResetOnClose(http.get());
    http.reset();
    if (!CancelJob(server, uri, made.Id)) Strays().Add({server, uri, made.Id, QByteArray(), 0, 0});
    return answer;
}

}  // namespace

bool HasPaper(const QList<QPageSize>& papers, const QPageSize& paper) {
    return std::any_of(papers.begin(), papers.end(), [&](const QPageSize& p) { return p.isEquivalentTo(paper); });
}

int PrintSystemPatienceMs() { return patienceMs; }
void SetPrintSystemPatienceMs(int ms) { patienceMs = ms < 1 ? 1 : ms; }

QString QueueFailureCause(QueueAnswer answer) {
    switch (answer) {
    case QueueAnswer::Accepting: return QString();
    case QueueAnswer::Refusing: return QString::fromUtf8("skrivaren tar inte emot utskrifter");
    case QueueAnswer::Missing: return QString::fromUtf8("skrivaren finns inte i utskriftssystemet");
    case QueueAnswer::NoAnswer: return QString::fromUtf8("utskriftssystemet svarar inte");
    case QueueAnswer::NotTaken: return QString::fromUtf8("utskriftssystemet tog inte emot utskriften");
    case QueueAnswer::Unknown: return QString::fromUtf8("utskriftssystemet svarar inte");
    }
    return QString();
}

const QueueDetails* PrintSystemView::Find(const QString& name) const {
    if (const QString listed = ListedName(Queues, name); !listed.isEmpty())
        for (const QueueDetails& q : Queues)
            if (q.Name == listed) return &q;
    // An instance is its queue with saved options.
    if (const PrinterName cut = CutPrinterName(name); !cut.Instance.isEmpty()) return Find(cut.Queue);
    return nullptr;
}

PrintSystemView ReadPrintSystem() { return AskOnItsOwnThread<PrintSystemView>(AskForPrinters, PrintSystemView()); }

QueueAnswer AskQueue(const QString& printerName) {
    if (CutPrinterName(printerName).Queue.isEmpty()) return QueueAnswer::Missing;
    return AskOnItsOwnThread<QueueAnswer>([printerName](Deadline& d) { return AskQueueNow(d, printerName); },
                                          QueueAnswer::NoAnswer);
}

// The GUI thread never decides what became of a job: after the limit it
// waits for the question's thread to end its current wait (a silence bound)
// and a cancel, and only when even that does not come is the job unknown.
QueueAnswer SubmitJob(const QueueJob& job) {
    if (CutPrinterName(job.PrinterName).Queue.isEmpty()) return QueueAnswer::Missing;
    const int silenceMs = PrintSystemPatienceMs();
    const Patience patience{HandOverLimit * silenceMs, silenceMs + CancelMs + 1000};
    return AskOnItsOwnThread<QueueAnswer>([job](Deadline& d) { return SubmitNow(d, job); }, QueueAnswer::NoAnswer,
                                          patience, QueueAnswer::Unknown);
}

}  // namespace vindra
