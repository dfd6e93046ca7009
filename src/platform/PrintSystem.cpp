#include "platform/PrintSystem.h"

#include <cups/cups.h>

#include <memory>

namespace vindra {

namespace {
// Room for the print system to answer: a local scheduler answers at once,
// a busy or remote one within seconds.
constexpr int ConnectMs = 5000;
constexpr double AnswerSeconds = 10.0;

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

// Gives up when the print system has not answered within AnswerSeconds.
int StopWaiting(http_t*, void*) { return 0; }
}  // namespace

QueueAnswer AskQueue(const QString& printerName) {
    const QByteArray queue = printerName.section('/', 0, 0).toUtf8();
    if (queue.isEmpty()) return QueueAnswer::Missing;
    const std::unique_ptr<http_t, HttpClose> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectMs, nullptr));
    if (!http) return QueueAnswer::NoAnswer;
    httpSetTimeout(http.get(), AnswerSeconds, StopWaiting, nullptr);

    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-is-accepting-jobs");
    // cupsDoRequest takes the request and frees it.
    const std::unique_ptr<ipp_t, IppDelete> response(cupsDoRequest(http.get(), request, "/"));
    if (!response) return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? QueueAnswer::Missing : QueueAnswer::NoAnswer;
    const ipp_status_t status = ippGetStatusCode(response.get());
    if (status == IPP_STATUS_ERROR_NOT_FOUND) return QueueAnswer::Missing;
    if (status >= IPP_STATUS_REDIRECTION_OTHER_SITE) return QueueAnswer::NoAnswer;
    ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    // A queue that does not say takes jobs, as the print system's own
    // clients take it.
    return !accepting || ippGetBoolean(accepting, 0) ? QueueAnswer::Accepting : QueueAnswer::Refusing;
}

// Every way through the submission (the job created, its document sent, or
// either refused, or no connection) sets the thread's last status; a job
// whose document was refused is cancelled with that status kept.
bool LastJobTaken() { return cupsLastError() < IPP_STATUS_REDIRECTION_OTHER_SITE; }

QString QueueFailureCause(QueueAnswer answer) {
    switch (answer) {
    case QueueAnswer::Accepting: return QString();
    case QueueAnswer::Refusing: return QString::fromUtf8("skrivaren tar inte emot utskrifter");
    case QueueAnswer::Missing: return QString::fromUtf8("skrivaren finns inte i utskriftssystemet");
    case QueueAnswer::NoAnswer: return QString::fromUtf8("utskriftssystemet svarar inte");
    }
    return QString();
}

}  // namespace vindra
