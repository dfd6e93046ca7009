/*
 * Builds the main window's HTTPS client and uses it to fetch a short version notice from the
 * maker's host, showing it to the player at most once per run.
 */
#include "mainwindow/VersionNotice.h"

#include <QString>
#include <optional>
#include <string>

#include "context/OperatorFetch.h"
#include "model/OperatorSettings.h"
#include "model/SystemModel.h"
#include "operator/core/OperatorRequests.h"
#include "operator/core/TextCutting.h"
#include "platform/HttpClient.h"

namespace vindra {

std::unique_ptr<HttpClient> MakeMainWindowClient(AppContext& ctx) {
    // With no client factory in the context there is no client, and ShowVersionNotice then returns
    // at once.
    if (!ctx.Http) return nullptr;
    std::unique_ptr<HttpClient> client = ctx.Http->Create();
    client->SetHeader("User-Agent", ClientUserAgent);
    client->SetHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    return client;
}

void ShowVersionNotice(AppContext& ctx, HttpClient* client) {
    if (!client) return;
    const std::optional<OperatorAnswer> notice = FetchFromOperator(
        ctx, client,
        {
            .Address = [](OperatorSettings& s) { return HttpsUrl(s.MakerHost(), "/SenasteVindra.txt", ""); },
            .AnswerLimit = VersionNoticeAnswerLimit,
            .ConnectTime = VersionNoticeConnectTime,
            .TotalTime = VersionNoticeTotalTime,
            // No notice, and the start goes on.
            .Failure = FetchFailure::ShowNothing,
            .Hourglass = false,
        });
    if (!notice) return;
    const std::string& body = notice->Body;
    SystemModel& m = ctx.Model;
    // A body such as "Ny version 9.4" holds no "9.3", so it is shown. In "Ny version 9.3" the
    // match starts well past the third character, so nothing is shown.
    const long long p = Pos(U"9.3", ToText(body));
    if (p <= 3 && m.VersionNoticeCount == 0) ctx.Dlg.Message(QString::fromStdString(body));
    // The count rises for every notice that is fetched, whether it was shown or not, so later
    // calls in the same run show nothing.
    m.VersionNoticeCount += 1;
}

}  // namespace vindra
