#include "platform/PrintSystem.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <QSizeF>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/AnswerWait.h"
#include "platform/PrintClientSettings.h"

namespace vindra {

namespace {

// A local print system answers at once, a busy or remote one within seconds.
std::atomic<int> patienceMs{10000};

using SteadyClock = std::chrono::steady_clock;

// The end of one action's wait. The question's thread keeps its own copy
// alive: the GUI thread may have given up and gone on.
class Deadline {
public:
    explicit Deadline(int ms) : at_(SteadyClock::now() + std::chrono::milliseconds(ms)) {}
    bool Passed() const { return givenUp_ || SteadyClock::now() >= at_; }
    // At least 1: a connection given 0 ms would wait without end.
    int LeftMs() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(at_ - SteadyClock::now()).count();
        return left < 1 ? 1 : static_cast<int>(left);
    }
    void GiveUp() { givenUp_ = true; }

private:
    SteadyClock::time_point at_;
    std::atomic<bool> givenUp_{false};
};

// A connection waiting for data asks this often whether to go on waiting.
constexpr double LookSeconds = 0.1;
int KeepWaiting(http_t*, void* deadline) { return static_cast<Deadline*>(deadline)->Passed() ? 0 : 1; }

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using PrintConnection = std::unique_ptr<http_t, HttpClose>;
using IppReply = std::unique_ptr<ipp_t, IppDelete>;

// A connection to the print system that gives up at the deadline; null when
// none was made within it. The print system is the one the environment and
// the client settings name, read anew by each question's thread.
PrintConnection Connect(Deadline& deadline) {
    PrintConnection http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, deadline.LeftMs(), nullptr));
    if (http) httpSetTimeout(http.get(), LookSeconds, KeepWaiting, &deadline);
    return http;
}

// Runs question on a thread of its own and waits for its answer, the
// windows repainting under the hourglass, until the deadline; noAnswer
// when the answer has not come by then.
template <typename Result>
Result AskOnItsOwnThread(std::function<Result(Deadline&)> question, Result noAnswer) {
    struct Shared {
        explicit Shared(int ms) : Time(ms) {}
        Deadline Time;
        std::mutex Lock;
        std::condition_variable Came;
        std::optional<Result> Answer;
    };
    auto shared = std::make_shared<Shared>(PrintSystemPatienceMs());
    try {
        std::thread([shared, question = std::move(question)] {
            Result answer = question(shared->Time);
            const std::lock_guard lock(shared->Lock);
            shared->Answer = std::move(answer);
            shared->Came.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return noAnswer;
    }
    AnswerWait wait;
    std::unique_lock lock(shared->Lock);
    while (!shared->Answer && !shared->Time.Passed()) {
        lock.unlock();
        wait.Pump();
        lock.lock();
        shared->Came.wait_for(lock, std::chrono::milliseconds(10));
    }
    if (!shared->Answer) {
        shared->Time.GiveUp();
        return noAnswer;
    }
    return std::move(*shared->Answer);
}

QString Text(ipp_attribute_t* a) { return QString::fromUtf8(ippGetString(a, 0, nullptr)); }

// The toolkit's paper of a media name's size ("iso_a4_210x297mm"): its
// paper of the same size where it knows one; invalid for a name of no size
// (the range of custom sizes a printer takes).
QPageSize PaperOf(const char* name) {
    if (!name || std::string_view(name).starts_with("custom_")) return QPageSize();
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
        if (!paper.isValid()) continue;
        bool known = false;
        for (const QPageSize& p : papers) known = known || p.isEquivalentTo(paper);
        if (!known) papers << paper;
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

// The printers of a CUPS-Get-Printers answer, one group each.
std::vector<QueueDetails> QueuesOf(ipp_t* answer) {
    std::vector<QueueDetails> queues;
    ipp_attribute_t* a = ippFirstAttribute(answer);
    while (a) {
        while (a && ippGetGroupTag(a) != IPP_TAG_PRINTER) a = ippNextAttribute(answer);
        QueueDetails q;
        for (; a && ippGetGroupTag(a) == IPP_TAG_PRINTER; a = ippNextAttribute(answer)) {
            const std::string_view name = ippGetName(a) ? ippGetName(a) : "";
            if (name == "printer-name")
                q.Name = Text(a);
            else if (name == "printer-state")
                q.State = ippGetInteger(a, 0);
            else if (name == "printer-make-and-model")
                q.MakeAndModel = Text(a);
            else if (name == "printer-location")
                q.Location = Text(a);
            else if (name == "printer-info")
                q.Info = Text(a);
            else if (name == "media-supported")
                q.Papers = Papers(a);
            else if (name == "sides-supported")
                q.TwoSided = PrintsTwoSided(a);
            else if (name == "media-default")
                q.DefaultPaper = PaperOf(ippGetString(a, 0, nullptr));
            else if (name == "print-scaling-supported")
                q.TakesUnscaled = OffersUnscaled(a);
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
            if (instance.section('/', 0, 0).compare(queue.Name, Qt::CaseInsensitive) == 0) {
                listed.push_back(queue);
                listed.back().Name = queue.Name + '/' + instance.section('/', 1);
            }
    }
    return listed;
}

// The print system's own default printer: empty when it has none; nullopt
// when it did not answer.
std::optional<QString> AskDefaultPrinter(http_t* http, const Deadline& deadline) {
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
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
    const PrintConnection http = Connect(deadline);
    if (!http) return view;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    static const char* const wanted[] = {
        "printer-name",    "printer-state", "printer-make-and-model",  "printer-location", "printer-info",
        "media-supported", "media-default", "print-scaling-supported", "sides-supported"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(wanted), nullptr,
                  wanted);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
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
    if (client.DefaultName.contains('/') && !instances.contains(client.DefaultName, Qt::CaseInsensitive))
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

QueueAnswer AskQueueNow(Deadline& deadline, const QByteArray& queue) {
    const PrintConnection http = Connect(deadline);
    if (!http) return QueueAnswer::NoAnswer;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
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

// The job's options: the instance's saved ones, then the player's choices.
int JobOptions(http_t* http, const QueueJob& job, const QByteArray& queue, cups_option_t** options) {
    int count = 0;
    const QByteArray instance = job.PrinterName.section('/', 1).toUtf8();
    if (!instance.isEmpty())
        if (cups_dest_t* dest = cupsGetNamedDest(http, queue.constData(), instance.constData())) {
            for (int i = 0; i < dest->num_options; ++i)
                count = cupsAddOption(dest->options[i].name, dest->options[i].value, count, options);
            cupsFreeDests(1, dest);
        }
    const QSizeF mm = job.Paper.size(QPageSize::Millimeter);
    const pwg_media_t* media = pwgMediaForSize(qRound(mm.width() * 100), qRound(mm.height() * 100));
    const QByteArray paper = media && media->pwg ? QByteArray(media->pwg) : job.Paper.key().toUtf8();
    count = cupsAddOption("media", paper.constData(), count, options);
    if (job.Unscaled) count = cupsAddOption("print-scaling", "none", count, options);
    count = cupsAddOption("orientation-requested", job.Landscape ? "4" : "3", count, options);
    if (job.Copies > 1) {
        count = cupsAddOption("copies", QByteArray::number(job.Copies).constData(), count, options);
        count = cupsAddOption("multiple-document-handling", "separate-documents-collated-copies", count, options);
    }
    const char* sides = job.Sides == PrintSides::LongEdge    ? "two-sided-long-edge"
                        : job.Sides == PrintSides::ShortEdge ? "two-sided-short-edge"
                                                             : "one-sided";
    return cupsAddOption("sides", sides, count, options);
}

QueueAnswer SubmitNow(Deadline& deadline, const QueueJob& job) {
    const PrintConnection http = Connect(deadline);
    if (!http) return QueueAnswer::NoAnswer;
    const QByteArray queue = job.PrinterName.section('/', 0, 0).toUtf8();
    const QByteArray title = job.Title.toUtf8();
    cups_option_t* options = nullptr;
    const int count = JobOptions(http.get(), job, queue, &options);
    const int id = cupsCreateJob(http.get(), queue.constData(), title.constData(), count, options);
    cupsFreeOptions(count, options);
    if (id <= 0) return FailureOf(deadline, http.get(), cupsLastError());

    bool sent = cupsStartDocument(http.get(), queue.constData(), id, title.constData(), CUPS_FORMAT_PDF, 1) ==
                HTTP_STATUS_CONTINUE;
    constexpr qsizetype Chunk = 64 * 1024;
    for (qsizetype at = 0; sent && at < job.Pdf.size(); at += Chunk)
        sent = cupsWriteRequestData(http.get(), job.Pdf.constData() + at,
                                    static_cast<size_t>(std::min(Chunk, job.Pdf.size() - at))) == HTTP_STATUS_CONTINUE;
    // The document's own answer, also after a write that failed.
    const ipp_status_t status = cupsFinishDocument(http.get(), queue.constData());
    if (sent && status < IPP_STATUS_REDIRECTION_OTHER_SITE) return QueueAnswer::Accepting;
    const QueueAnswer failure = FailureOf(deadline, http.get(), sent ? status : cupsLastError());
    // A job left without its document would wait in the queue for nothing.
    if (!deadline.Passed()) cupsCancelJob2(http.get(), queue.constData(), id, 0);
    return failure;
}

}  // namespace

int PrintSystemPatienceMs() { return patienceMs; }
void SetPrintSystemPatienceMs(int ms) { patienceMs = ms < 1 ? 1 : ms; }

QString QueueFailureCause(QueueAnswer answer) {
    switch (answer) {
    case QueueAnswer::Accepting: return QString();
    case QueueAnswer::Refusing: return QString::fromUtf8("skrivaren tar inte emot utskrifter");
    case QueueAnswer::Missing: return QString::fromUtf8("skrivaren finns inte i utskriftssystemet");
    case QueueAnswer::NoAnswer: return QString::fromUtf8("utskriftssystemet svarar inte");
    case QueueAnswer::NotTaken: return QString::fromUtf8("utskriftssystemet tog inte emot utskriften");
    }
    return QString();
}

const QueueDetails* PrintSystemView::Find(const QString& name) const {
    for (const QueueDetails& q : Queues)
        if (q.Name == name) return &q;
    // An instance is its queue with saved options.
    if (const QString queue = name.section('/', 0, 0); queue != name)
        for (const QueueDetails& q : Queues)
            if (q.Name == queue) return &q;
    return nullptr;
}

PrintSystemView ReadPrintSystem() { return AskOnItsOwnThread<PrintSystemView>(AskForPrinters, PrintSystemView()); }

QueueAnswer AskQueue(const QString& printerName) {
    const QByteArray queue = printerName.section('/', 0, 0).toUtf8();
    if (queue.isEmpty()) return QueueAnswer::Missing;
    return AskOnItsOwnThread<QueueAnswer>([queue](Deadline& d) { return AskQueueNow(d, queue); },
                                          QueueAnswer::NoAnswer);
}

QueueAnswer SubmitJob(const QueueJob& job) {
    if (job.PrinterName.section('/', 0, 0).isEmpty()) return QueueAnswer::Missing;
    return AskOnItsOwnThread<QueueAnswer>([job](Deadline& d) { return SubmitNow(d, job); }, QueueAnswer::NoAnswer);
}

}  // namespace vindra
