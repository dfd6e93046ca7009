#include "operator/core/WagerBody.h"

#include "model/RowText.h"

namespace vindra {

bool ValidHandInRange(int from, int to, int total) { return 1 <= from && from <= to && to <= total; }

std::vector<std::string> WagerBodyLines(const SystemModel& m, int from, int to) {
    if (!ValidHandInRange(from, to, CurrentRowCount(m))) return {};
    const auto& rows = CurrentRows(m);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(to - from + 1) + 10);
    lines.push_back("{");
    lines.push_back("  \"drawNumber\": " + std::to_string(m.DrawNumber) + ",");
    lines.push_back("  \"vindraNumber\": " + std::to_string(m.GameNumber) + ",");
    lines.push_back("  \"betRowAmount\": " + std::to_string(m.Stake) + ",");
    lines.push_back("  \"system\": \"single\",");
    lines.push_back("  \"items\": [");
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

std::string PaymentAddress(const std::string& reply) {
    const std::string::size_type start = reply.find("https://");
    if (start == std::string::npos) return {};
    const std::string window = reply.substr(start, 300);
    const std::string::size_type quote = window.find('"');
    if (quote == std::string::npos) return {};
    return window.substr(0, quote);
}

namespace {

bool IsSafeAddressOf(const std::string& address, const std::string& scheme) {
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
    for (unsigned char c : host) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '-' && c != '.') return false;
    }
    if (colon != std::string::npos) {
        const std::string port = authority.substr(colon + 1);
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
