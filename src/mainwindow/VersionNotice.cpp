#include "mainwindow/VersionNotice.h"

#include <QString>
#include <exception>
#include <string>

#include "model/SystemModel.h"
#include "operator/core/OperatorRequests.h"
#include "operator/core/OperatorSettings.h"
#include "operator/core/TextCutting.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"

namespace vindra {

namespace {

// The notice's own short time-outs and answer limit for one request; the
// client's usual ones (those of the hand-in) come back on every way out.
class NoticeLimits {
public:
    explicit NoticeLimits(HttpClient& client) : client_(client) {
        client_.SetTimeouts(VersionNoticeConnectTime, VersionNoticeTotalTime);
        client_.SetAnswerLimit(VersionNoticeAnswerLimit);
    }
    ~NoticeLimits() {
        client_.SetTimeouts(CurlHttpClient::MaxConnectTime, CurlHttpClient::MaxTotalTime);
        client_.SetAnswerLimit(CurlHttpClient::MaxAnswerSize);
    }
    NoticeLimits(const NoticeLimits&) = delete;
    NoticeLimits& operator=(const NoticeLimits&) = delete;

private:
    HttpClient& client_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeMainWindowClient(AppContext& ctx) {
    if (!ctx.Http) return nullptr;
    std::unique_ptr<HttpClient> client = ctx.Http->Create();
    client->SetHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    client->SetHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    return client;
}

void ShowVersionNotice(AppContext& ctx, HttpClient* client) {
    if (!client) return;
    std::string body;
    try {
        const std::string url = HttpsUrl(ctx.Settings.MakerHost(), "/SenasteVindra.txt", "");
        NoticeLimits limits(*client);
        body = client->Get(url);
    } catch (const std::exception&) {
        return;  // no notice, and the start goes on
    }
    SystemModel& m = ctx.Model;
    const long long p = Pos(U"9.3", ToText(body));
    if (p <= 3 && m.VersionNoticeCount == 0) ctx.Dlg.Message(QString::fromStdString(body));
    m.VersionNoticeCount += 1;
}

}  // namespace vindra
