#pragma once
// The addresses of the operator's services, built from the settings. Every
// builder reads the settings it needs first and throws SettingsError when
// one is missing, so a request without them is never sent. The addresses
// hold the access key: never show, log or store them.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/Table.h"

namespace vindra {

class OperatorSettings;

// The longest answer each service may send, fitted to what it holds; a
// longer one is refused as too large.
inline constexpr std::size_t DrawListAnswerLimit = 4u << 20;    // every current draw with its distribution
inline constexpr std::size_t DrawResultAnswerLimit = 1u << 20;  // one draw's events, odds and close time
inline constexpr std::size_t FuseAnswerLimit = 1u << 20;        // 88 percentages as XML
inline constexpr std::size_t WagerReplyLimit = 256u << 10;      // a receipt and a payment address

// Percent-encoding of a query part: every byte but the unreserved
// A-Z a-z 0-9 - . _ ~ becomes %XX.
std::string PercentEncode(std::string_view bytes);
// The reverse; an invalid escape stays as it stands.
std::string PercentDecode(std::string_view text);

// https://host/path?query
std::string HttpsUrl(std::string_view host, std::string_view path, std::string_view query);

// The draw list: GET of the draw API host.
std::string DrawListUrl(OperatorSettings& settings);
// The final result (or, with forecast, the live forecast) of a draw.
std::string DrawResultUrl(OperatorSettings& settings, Integer drawNumber, bool forecast);
// The public distribution of the chosen draw: GET of the web host, its
// query the request XML, percent-encoded. Carries no access key.
std::string FuseUrl(OperatorSettings& settings, std::string_view drawNumberText);
// The wager hand-in: POST to the betting API host.
std::string WagerUrl(OperatorSettings& settings);

}  // namespace vindra
