/*
 * Runs one operator request. The addresses are built first, then the first address is tried and,
 * when it fails and a fall-back exists, the fall-back. Each send runs under RequestLimits, whose
 * destructor resets the client's limits even when the send throws. Fetch reports a failure as the
 * site's FetchFailure asks. FetchFromOperator also swallows any std::exception when nothing is to
 * be shown.
 */
#include "context/OperatorFetch.h"

#include <QString>
#include <exception>

#include "context/AppContext.h"
#include "model/OperatorSettings.h"
#include "platform/Services.h"

namespace vindra {

namespace {

const char* const FetchNotStarted = "Hämtningen från servern kunde inte startas.";
const char* const PostNotStarted = "Inlämningen till servern kunde inte startas.";

// The request's answer limit, and its time-outs where it has its own, hold
// for that request only: the client's usual ones come back on every way out.
class RequestLimits {
public:
    RequestLimits(HttpClient& client, const OperatorFetch& fetch)
        : client_(client), ownTimes_(fetch.ConnectTime.count() > 0) {
        if (ownTimes_) client_.SetTimeouts(fetch.ConnectTime, fetch.TotalTime);
        client_.SetAnswerLimit(fetch.AnswerLimit);
    }
    ~RequestLimits() {
        // The CurlHttpClient maxima are set back, not values read from the client before.
        if (ownTimes_) client_.SetTimeouts(CurlHttpClient::MaxConnectTime, CurlHttpClient::MaxTotalTime);
        client_.SetAnswerLimit(CurlHttpClient::MaxAnswerSize);
    }
    RequestLimits(const RequestLimits&) = delete;
    RequestLimits& operator=(const RequestLimits&) = delete;

private:
    HttpClient& client_;
    bool ownTimes_;
};

std::string Send(HttpClient* client, const OperatorFetch& fetch, const std::string& url) {
    // A missing client becomes an HttpError, so it takes the same failure path as a failed send;
    // PostBody picks the fetch or the hand-in text.
    if (!client) throw HttpError(HttpError::Kind::Other, fetch.PostBody ? PostNotStarted : FetchNotStarted);
    RequestLimits limits(*client, fetch);
    return fetch.PostBody ? client->Post(url, *fetch.PostBody, fetch.ContentType) : client->Get(url);
}

std::optional<OperatorAnswer> Fetch(AppContext& ctx, HttpClient* client, const OperatorFetch& fetch) {
    auto show = [&](const char* text) {
        if (fetch.Failure != FetchFailure::ShowNothing) ctx.Dlg.Message(QString::fromUtf8(text));
    };

    std::string address, fallback;
    try {
        address = fetch.Address(ctx.Settings);
        if (fetch.Fallback) fallback = fetch.Fallback(ctx.Settings);
    } catch (const SettingsError& e) {
        if (fetch.NotSent) fetch.NotSent();
        show(e.what());
        return std::nullopt;
    }

    std::optional<OperatorAnswer> answer;
    std::string failure;
    {
        // The optional ends at the closing brace, so the hourglass is gone before Failed and the
        // message.
        std::optional<LongWorkScope> hourglass;
        if (fetch.Hourglass) hourglass.emplace(ctx.Services.Work);
        if (fetch.BeforeRequest) fetch.BeforeRequest();
        const bool onlyLost = fetch.Failure == FetchFailure::ShowOnlyLostAnswer;
        // Tries the address, then the fall-back when one is set; a success breaks out before the
        // second try.
        for (const bool isFallback : {false, true}) {
            if (isFallback && !fetch.Fallback) break;
            try {
                answer = OperatorAnswer{Send(client, fetch, isFallback ? fallback : address), isFallback};
                break;
            } catch (const HttpError& e) {
                // With ShowOnlyLostAnswer, any other failure is rethrown at once: the fall-back is
                // not tried, and Failed and the message are skipped.
                if (onlyLost && !e.AnswerLost()) throw;
                failure = e.what();
            } catch (const std::exception& e) {
                if (onlyLost) throw;
                failure = e.what();
            }
        }
    }
    if (!answer) {
        if (fetch.Failed) fetch.Failed();
        // failure holds the last attempt's text, the fall-back's when it was tried; every mode but
        // ShowItsText shows FailureText, and ShowNothing shows nothing.
        show(fetch.Failure == FetchFailure::ShowItsText ? failure.c_str() : fetch.FailureText);
    }
    return answer;
}

}  // namespace

std::optional<OperatorAnswer> FetchFromOperator(AppContext& ctx, HttpClient* client, const OperatorFetch& fetch) {
    if (fetch.Failure != FetchFailure::ShowNothing) return Fetch(ctx, client, fetch);
    // Nothing of it is shown: whatever goes wrong ends it quietly.
    try {
        return Fetch(ctx, client, fetch);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace vindra
