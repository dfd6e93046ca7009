#include "platform/PrintSystem.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <QSizeF>
#include <algorithm>
#include <atomic>
#include <cerrno>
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

// libcups waits for each piece of an answer's IPP message at most the
// connection's timeout and does not ask the timeout callback then: with a
// timeout of a tenth of a second, every answer that came in pieces further
// apart failed, however steadily the print system went on answering. The
// timeout is therefore the silence bound itself; the callback, asked once
// a wait has lasted that long, ends it.
int GiveUpWhenSilent(http_t*, void*) { return 0; }

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using PrintConnection = std::unique_ptr<http_t, HttpClose>;
using IppReply = std::unique_ptr<ipp_t, IppDelete>;

// A connection to the print system on which no wait lasts longer than the
// silence bound, nor past the deadline; null when none was made. The print
// system is the one the environment and the client settings name, read
// anew by each question's thread.
PrintConnection Connect(Deadline& deadline) {
    const int ms = std::min(deadline.LeftMs(), deadline.SilenceMs());
    PrintConnection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ms, nullptr));
    if (http) httpSetTimeout(http.get(), deadline.SilenceMs() / 1000.0, GiveUpWhenSilent, nullptr);
    return http;
}

// How long the GUI thread waits for a question's answer: the whole action's
// limit, then, for a job, a while longer for the question's thread to end
// what it was doing (a wait, a cancel) and say what became of the job.
struct Patience {
    int LimitMs;
    int VerdictMs;
};

// Runs question on a thread of its own and waits for its answer, the
// windows repainting under the hourglass. At the limit the question is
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

// The queue's address at the print system.
QByteArray PrinterUri(const QByteArray& queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.constData());
    return QByteArray(uri);
}

// A request about a queue or one of its jobs, from the player.
ipp_t* QueueRequest(ipp_op_t operation, const QByteArray& uri) {
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

QueueAnswer AskQueueNow(Deadline& deadline, const QByteArray& queue) {
    const PrintConnection http = Connect(deadline);
    if (!http) return QueueAnswer::NoAnswer;
    ipp_t* request = QueueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, PrinterUri(queue));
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

// Cancels a job that will not print, on a connection of its own that waits
// a short while at most. The request goes whole without waiting for leave:
// a print system that reads it only later cancels the job all the same.
void CancelJob(const QByteArray& uri, int id) {
    Deadline deadline(CancelMs, std::min(CancelMs, PrintSystemPatienceMs()));
    const PrintConnection http = Connect(deadline);
    if (!http) return;
    const IppReply request(QueueRequest(IPP_OP_CANCEL_JOB, uri));
    ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    if (SendWhole(http.get(), request.get(), 0)) ippDelete(cupsGetResponse(http.get(), "/"));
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
    if (job.Copies > 1) {
        count = cupsAddOption("copies", QByteArray::number(job.Copies).constData(), count, options);
        count = cupsAddOption("multiple-document-handling", "separate-documents-collated-copies", count, options);
    }
    const char* sides = job.Sides == PrintSides::LongEdge    ? "two-sided-long-edge"
                        : job.Sides == PrintSides::ShortEdge ? "two-sided-short-edge"
                                                             : "one-sided";
    return cupsAddOption("sides", sides, count, options);
}

// Hands a job over in two requests: Create-Job makes the job, Send-Document
// brings its document. Whatever happens, the answer says whether it prints:
// a job created that will not get its whole document is cancelled, and a
// document sent whole whose answer never came may still print.
QueueAnswer SubmitNow(Deadline& deadline, const QueueJob& job) {
    const QByteArray queue = job.PrinterName.section('/', 0, 0).toUtf8();
    const QByteArray uri = PrinterUri(queue);
    const QByteArray title = job.Title.toUtf8();
    PrintConnection http = Connect(deadline);
    if (!http) return QueueAnswer::NoAnswer;
    cups_option_t* options = nullptr;
    const int count = JobOptions(job, &options);
    ipp_t* create = QueueRequest(IPP_OP_CREATE_JOB, uri);
    ippAddString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    cupsEncodeOptions2(create, count, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(create, count, options, IPP_TAG_JOB);
    cupsFreeOptions(count, options);
    if (deadline.Passed()) {
        ippDelete(create);
        return QueueAnswer::NoAnswer;
    }
    // This request waits for the print system's leave: one read only after
    // the program has given up makes no job.
    const IppReply created(cupsDoRequest(http.get(), create, "/"));
    if (!created) return FailureOf(deadline, http.get(), cupsLastError());
    const ipp_status_t status = ippGetStatusCode(created.get());
    ipp_attribute_t* idAttribute = ippFindAttribute(created.get(), "job-id", IPP_TAG_INTEGER);
    const int id = idAttribute ? ippGetInteger(idAttribute, 0) : 0;
    if (status >= IPP_STATUS_REDIRECTION_OTHER_SITE || id <= 0)
        return FailureOf(deadline, http.get(),
                         status >= IPP_STATUS_REDIRECTION_OTHER_SITE ? status : IPP_STATUS_ERROR_INTERNAL);

    // From here on the job exists: one that will not print is cancelled.
    const auto cancelled = [&](QueueAnswer why) {
        http.reset();
        CancelJob(uri, id);
        return why;
    };
    if (deadline.Passed()) return cancelled(QueueAnswer::NoAnswer);
    const IppReply send(QueueRequest(IPP_OP_SEND_DOCUMENT, uri));
    ippAddInteger(send.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    ippAddString(send.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, title.constData());
    ippAddString(send.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    ippAddBoolean(send.get(), IPP_TAG_OPERATION, "last-document", 1);
    const auto size = static_cast<size_t>(job.Pdf.size());
    bool whole = SendWhole(http.get(), send.get(), size);
    http_status_t early = HTTP_STATUS_CONTINUE;
    // Small pieces: the wait can be given up between any two of them.
    constexpr size_t Piece = 16 * 1024;
    for (size_t at = 0; whole && at < size && early == HTTP_STATUS_CONTINUE; at += Piece) {
        whole = !deadline.Passed();
        if (!whole) break;
        const size_t piece = std::min(Piece, size - at);
        early = cupsWriteRequestData(http.get(), job.Pdf.constData() + at, piece);
        // The print system may answer as soon as the last piece is in: that
        // is the document's own answer. An answer before it is a refusal.
        if (early != HTTP_STATUS_CONTINUE) whole = early < HTTP_STATUS_MULTIPLE_CHOICES && at + piece == size;
    }
    if (!whole) {
        // The print system refused the document while it came in.
        if (early >= HTTP_STATUS_MULTIPLE_CHOICES) return cancelled(QueueAnswer::NotTaken);
        // A print system that closed the connection may have said why; one
        // that answered has, and its answer follows.
        const int error = httpError(http.get());
        if (early == HTTP_STATUS_CONTINUE && error != EPIPE && error != ECONNRESET)
            return cancelled(QueueAnswer::NoAnswer);
    }
    const IppReply sent(cupsGetResponse(http.get(), "/"));
    if (sent && whole && ippGetStatusCode(sent.get()) < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return QueueAnswer::Accepting;
    if (sent) {
        const QueueAnswer answer = AnswerOf(ippGetStatusCode(sent.get()));
        return cancelled(answer == QueueAnswer::Accepting ? QueueAnswer::NotTaken : answer);
    }
    const http_status_t said = httpGetStatus(http.get());
    if (said >= HTTP_STATUS_MULTIPLE_CHOICES) return cancelled(QueueAnswer::NotTaken);
    // The whole document went, and no answer came: the print system may
    // well print it, so it is left to print.
    return whole ? QueueAnswer::Unknown : cancelled(QueueAnswer::NoAnswer);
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

// The GUI thread never decides what became of a job: after the limit it
// waits for the question's thread to end its current wait (a silence bound)
// and a cancel, and only when even that does not come is the job unknown.
QueueAnswer SubmitJob(const QueueJob& job) {
    if (job.PrinterName.section('/', 0, 0).isEmpty()) return QueueAnswer::Missing;
    const int silenceMs = PrintSystemPatienceMs();
    const Patience patience{HandOverLimit * silenceMs, silenceMs + CancelMs + 1000};
    return AskOnItsOwnThread<QueueAnswer>([job](Deadline& d) { return SubmitNow(d, job); }, QueueAnswer::NoAnswer,
                                          patience, QueueAnswer::Unknown);
}

}  // namespace vindra
