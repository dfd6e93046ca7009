#pragma once
// One request to the operator's services (or to the maker's web site), in
// the steps every such request takes and in their order:
//   1. the address is built from the settings first, so a missing setting
//      shows its own message and nothing is sent;
//   2. the window's own steps before the request and the request itself run
//      under the hourglass, the player's input held;
//   3. the request goes out on the window's client with its service's answer
//      limit (and its own time-outs, where it has them) for that request only;
//   4. once the hourglass has gone, a request that got no answer shows its
//      message.
// A site says what to fetch and what to do with the answer.

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/HttpClient.h"

namespace vindra {

struct AppContext;
class OperatorSettings;

// The User-Agent text that the program's clients send: the text the
// operator's and the maker's servers expect of the program.
inline constexpr const char* ClientUserAgent = "Mozilla/3.0 (compatible; Indy Library)";

// What the player sees of a request that got no answer.
enum class FetchFailure {
    ShowItsText,      // the failure's own Swedish text
    ShowFailureText,  // the site's OperatorFetch::FailureText
    ShowNothing,      // nothing at all, a missing setting included
    // Only a request that went out whole and lost its answer shows
    // FailureText; any other failure is thrown on to the caller.
    ShowOnlyLostAnswer,
};

struct OperatorFetch {
    // Builds an address from the settings; a missing setting throws
    // SettingsError.
    using AddressFromSettings = std::function<std::string(OperatorSettings&)>;

    // What to fetch. Both addresses are built before anything is sent; the
    // fall-back is asked only when the first address fails, and only its
    // own failure is shown.
    AddressFromSettings Address;
    AddressFromSettings Fallback{};
    // A POST of these bytes with ContentType when set, else a GET.
    const std::string* PostBody = nullptr;
    const char* ContentType = "";
    // The longest answer the service may send.
    std::size_t AnswerLimit = CurlHttpClient::MaxAnswerSize;
    // Shorter time-outs for this request; zero keeps the client's own.
    std::chrono::milliseconds ConnectTime{0};
    std::chrono::milliseconds TotalTime{0};

    FetchFailure Failure = FetchFailure::ShowItsText;
    const char* FailureText = "";
    // False where the site holds an hourglass of its own across the request,
    // or where the request is not the player's errand.
    bool Hourglass = true;

    // The site's own steps. BeforeRequest runs once the address is known,
    // under the hourglass. NotSent runs when a missing setting stopped the
    // request, Failed when the request got no answer; both run before the
    // message, with the hourglass gone.
    std::function<void()> BeforeRequest{};
    std::function<void()> NotSent{};
    std::function<void()> Failed{};
};

struct OperatorAnswer {
    std::string Body;           // as HttpClient returns it
    bool FromFallback = false;  // the fall-back address answered
};

// Runs the request on client (null when the context makes no clients: then
// it cannot be started, which is a failure like any other). The answer, or
// nullopt when none came back and the failure has been shown as asked.
std::optional<OperatorAnswer> FetchFromOperator(AppContext& ctx, HttpClient* client, const OperatorFetch& fetch);

}  // namespace vindra
