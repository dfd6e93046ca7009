#include "operator/core/WagerBody.h"

#include <string_view>

#include "model/RowText.h"

namespace vindra {

bool ValidHandInRange(int from, int to, int total) { return 1 <= from && from <= to && to <= total; }

std::vector<std::string> WagerBodyLines(const SystemModel& m, int from, int to) {
    if (!ValidHandInRange(from, to, CurrentRowCount(m))) return {};
    const auto& rows = CurrentRows(m);
    std::vector<std::string> lines;
    // The chosen rows plus the ten fixed lines; for example, rows 3..5 reserve 3 + 10 = 13 lines.
    lines.reserve(static_cast<std::size_t>(to - from + 1) + 10);
    lines.push_back("{");
    lines.push_back("  \"drawNumber\": " + std::to_string(m.DrawNumber) + ",");
    lines.push_back("  \"vindraNumber\": " + std::to_string(m.GameNumber) + ",");
    lines.push_back("  \"betRowAmount\": " + std::to_string(m.Stake) + ",");
    lines.push_back("  \"system\": \"single\",");
    lines.push_back("  \"items\": [");
    // Only the last row, r == to, goes without a trailing comma; for example, rows 2..3 give "…",
    // and then "…".
    for (int r = from; r <= to; ++r)
        lines.push_back("   \"" + RowText(rows[r], m.MatchCount) + (r < to ? "\"," : "\""));
    lines.push_back("],");
    lines.push_back("  \"client\": \"Kavett Vindra 9\",");
    lines.push_back("  \"retailer\": \"Kavett\"");
    lines.push_back("}");
    return lines;
}

std::string WagerBodyText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

namespace {

// The length in bytes of the UTF-8 character at the start of text, as a
// decoder reads it: a broken sequence is one character of one byte.
std::size_t CharacterLength(std::string_view text) {
    // Bytes 0x80..0xC1 and 0xF5 upward never start a valid sequence, so each of them falls through
    // to a length of 1.
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 1;
    // A sequence cut short by the end of the text counts as one byte.
    if (length > text.size()) return 1;
    // Every following byte must have the form 10xxxxxx; otherwise only the lead byte is taken.
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
    return length;
}

}  // namespace

std::string PaymentAddress(const std::string& reply) {
    const std::string::size_type start = reply.find("https://");
    if (start == std::string::npos) return {};
    // At most 300 characters of the reply as text, not 300 bytes: letters
    // outside ASCII take two bytes or more.
    const std::string_view rest = std::string_view(reply).substr(start);
    std::size_t at = 0;
    for (int characters = 0; characters < 300 && at < rest.size(); ++characters) {
        if (rest[at] == '"') return std::string(rest.substr(0, at));
        at += CharacterLength(rest.substr(at));
    }
    return {};
}

namespace {

bool IsSafeAddressOf(const std::string& address, const std::string& scheme) {
    // An address shorter than the scheme compares unequal here and fails.
    if (address.compare(0, scheme.size(), scheme) != 0) return false;
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7F) return false;

    // The authority runs to the first '/', '?' or '#'; no user part, so the
    // host shown is the host opened.
    const std::string::size_type end = address.find_first_of("/?#", scheme.size());
    const std::string authority =
        address.substr(scheme.size(), end == std::string::npos ? std::string::npos : end - scheme.size());
    const std::string::size_type colon = authority.find(':');
    const std::string host = authority.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.find("..") != std::string::npos)
        return false;
    // Because only these characters pass, an '@' of a user part or the '[' of a bracketed literal
    // fails here.
    for (unsigned char c : host) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '-' && c != '.') return false;
    }
    if (colon != std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        // The port must be one to five digits; its numeric value is not checked.
        if (port.empty() || port.size() > 5) return false;
        for (unsigned char c : port)
            if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

bool IsSafeWebAddress(const std::string& address) {
    return IsSafeAddressOf(address, "https://") || IsSafeAddressOf(address, "http://");
}

}  // namespace vindra
