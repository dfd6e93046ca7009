#pragma once
// The main window's HTTPS client and the version notice it fetches from the
// maker's web site when the main window is shown.

#include <chrono>
#include <cstddef>
#include <memory>

#include "context/AppContext.h"

namespace vindra {

class HttpClient;

// The notice must not hold up the start for long. It is a line or two: a
// longer answer is no notice and is dropped like any other failure.
constexpr std::chrono::milliseconds VersionNoticeConnectTime{3000};
constexpr std::chrono::milliseconds VersionNoticeTotalTime{5000};
constexpr std::size_t VersionNoticeAnswerLimit = 4096;

// IdHTTP1: the Accept and User-Agent headers of the main window's client;
// its cookies are kept for the run. Null when the context makes no clients.
std::unique_ptr<HttpClient> MakeMainWindowClient(AppContext& ctx);

// GET of "SenasteVindra.txt" at the root of the maker's host. When the body
// holds no "9.3" from its fourth character on, and no notice was fetched
// before in this run, the whole body is shown as it came. Any failure, a
// missing setting or an answer above VersionNoticeAnswerLimit included, ends
// it silently.
void ShowVersionNotice(AppContext& ctx, HttpClient* client);

}  // namespace vindra
