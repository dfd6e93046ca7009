/*
 * Reads the operator settings file from the program folder once, on the first request for any
 * setting, and answers later requests from that cache. The bytes are checked by ReadFileChecked
 * for size and first line. They are then decoded to UTF-8: by byte-order mark, as UTF-8 when
 * valid, or else as Windows-1252. The text is parsed into a map keyed by lower-cased names.
 * Optional, Required and Host build on that map: an absent or empty value is an empty string, an
 * error, or an error unless it also reads as host or host:port. Every failure is thrown as a
 * SettingsError with a Swedish message naming the file or the setting.
 */
#include "model/OperatorSettings.h"

#include <filesystem>
#include <sstream>

#include "model/FileStore.h"
#include "model/TextCodec.h"

namespace vindra {

namespace {

constexpr std::size_t MaxSettingsFileSize = 64 * 1024;

// Checks each lead byte and that the right number of continuation bytes (10xxxxxx) follow it. A
// multi-byte lead cut off at the end of the text fails, and bytes 0x80..0xC1 and 0xF5..0xFF can
// never lead.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        if (i + extra >= s.size() && extra > 0) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Windows-1252 to UTF-8; the five unassigned bytes become U+FFFD.
std::string FromWindows1252(std::string_view s) {
    static const char32_t High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    std::u32string t;
    t.reserve(s.size());
    // Bytes 0x80..0x9F are looked up in the table; every other byte keeps its own value as the
    // code point, where Windows-1252 matches Latin-1.
    for (char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        t.push_back(c >= 0x80 && c < 0xA0 ? High[c - 0x80] : static_cast<char32_t>(c));
    }
    return ToUtf8(t);
}

// A carriage return is dropped only at the end, so the lines of a file saved with CRLF line ends
// read the same as LF ones.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// ASCII letters only; the non-ASCII bytes of a UTF-8 key are left as they are.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Only letters, digits, hyphens and dots pass, with each label 1 to 63 characters, neither
// starting nor ending with a hyphen, and the whole at most 253. "a-.b" fails at the dot, "a..b"
// fails at its empty label, and a trailing dot fails too.
bool IsDnsName(std::string_view s) {
    if (s.empty() || s.size() > 253) return false;
    std::size_t label = 0;
    char previous = '.';
    for (char c : s) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (c == '.') {
            if (label == 0 || previous == '-') return false;
            label = 0;
        } else if (alnum || c == '-') {
            if (c == '-' && label == 0) return false;
            if (++label > 63) return false;
        } else {
            return false;
        }
        previous = c;
    }
    return previous != '.' && previous != '-';
}

// Only the characters are checked: hex digits, colons and dots with at least one colon. So "::1"
// passes, and so does any other such mix.
bool IsIpv6(std::string_view s) {
    if (s.size() < 2) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.'))
            return false;
    return s.find(':') != std::string_view::npos;
}

// The bytes are taken as UTF-8 through u8string, so a folder name with non-ASCII letters maps to
// the right path whatever the narrow code page is.
std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The settings text as UTF-8. A byte-order mark says how the file was saved
// (Notepad saves UTF-16 as "Unicode"); without one the text is UTF-8 when it
// reads as UTF-8.
std::string DecodeSettingsText(std::string_view bytes) {
    const bool marked =
        bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    return marked ? DecodeTextFile(bytes) : IsValidUtf8(bytes) ? std::string(bytes) : FromWindows1252(bytes);
}

// No settings text holds a NUL character, while text saved as UTF-16
// without its byte-order mark, or as UTF-32, holds one beside every ASCII
// character: such a file is in an encoding the reader does not know.
bool HoldsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// Empty lines, lines starting with ';', '#' or '[', and lines without '=' are skipped. Keys are
// lower-cased, so lookups ignore case, and a later line with the same key overwrites an earlier
// one. A value wrapped in double quotes loses exactly one pair of them.
std::map<std::string, std::string> ParseDecodedSettings(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view l = Trim(line);
        if (l.empty() || l.front() == ';' || l.front() == '#' || l.front() == '[') continue;
        const auto eq = l.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = Trim(l.substr(0, eq));
        std::string_view value = Trim(l.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (!key.empty()) values[Lower(key)] = std::string(value);
    }
    return values;
}

}  // namespace

std::map<std::string, std::string> ParseSettingsText(std::string_view bytes) {
    return ParseDecodedSettings(DecodeSettingsText(bytes));
}

// In the bracketed form, "[::1]:8080" gives host ::1 and port 8080, and any text after ']' must be
// a colon and a port. Otherwise the text splits at its first colon, so an unbracketed "::1" leaves
// an empty host and fails.
bool IsHostAndPort(std::string_view s) {
    std::string_view host = s, port;
    if (!s.empty() && s.front() == '[') {
        const auto close = s.find(']');
        if (close == std::string_view::npos) return false;
        host = s.substr(1, close - 1);
        if (!IsIpv6(host)) return false;
        const std::string_view rest = s.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            port = rest.substr(1);
            if (port.empty()) return false;
        }
    } else {
        const auto colon = s.find(':');
        if (colon != std::string_view::npos) {
            host = s.substr(0, colon);
            port = s.substr(colon + 1);
            if (port.empty()) return false;
        }
        if (!IsDnsName(host)) return false;
    }
    if (!port.empty()) {
        // At most five digits, so value cannot overflow. It must lie in 1..65535, so "0" and
        // "70000" fail while "08080" passes.
        if (port.size() > 5) return false;
        int value = 0;
        for (char c : port) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return false;
    }
    return true;
}

// folder_ is called each time a path is needed. An empty function stands for an empty folder,
// which leaves FileName relative to the current directory.
OperatorSettings::OperatorSettings(std::function<std::string()> folder) : folder_(std::move(folder)) {}

const std::map<std::string, std::string>& OperatorSettings::Values(const char* needed) {
    // The map is stored only after a successful read, so a call that threw reads the file again on
    // the next request.
    if (values_) return *values_;
    const std::filesystem::path file = PathOf(folder_ ? folder_() : std::string()) / FileName;
    std::error_code ec;
    // The missing-file message names the setting that was asked for, passed in as needed.
    if (!std::filesystem::is_regular_file(file, ec))
        throw SettingsError(std::string("Inställningen ") + needed + " saknas: filen " + FileName +
                            " finns inte i programmappen.");
    const std::string unknownEncoding = std::string("Filen ") + FileName +
                                        " i programmappen har en teckenkodning som programmet inte kan läsa. "
                                        "Spara den som UTF-8.";
    // Its size and first line are checked before the rest is read.
    bool nulInFirstLine = false;
    // The NUL test on the first line is recorded before IsTextLine refuses that line. That way, a
    // UTF-16 file without a byte-order mark is reported as an unknown encoding rather than as
    // unreadable.
    const FileReadResult read = ReadFileChecked(file, MaxSettingsFileSize, [&](std::string_view line) {
        nulInFirstLine = HoldsNul(line);
        return IsTextLine(line);
    });
    // This must come before the read.Ok() check, which would otherwise report the generic read
    // failure.
    if (nulInFirstLine) throw SettingsError(unknownEncoding);
    if (!read.Ok()) throw SettingsError(std::string("Filen ") + FileName + " i programmappen kunde inte läsas.");
    const std::string text = DecodeSettingsText(read.Bytes);
    // A NUL left anywhere in the decoded text, beyond the first line, gets the same encoding
    // message.
    if (HoldsNul(text)) throw SettingsError(unknownEncoding);
    values_ = ParseDecodedSettings(text);
    return *values_;
}

std::string OperatorSettings::Optional(const char* name) {
    const auto& values = Values(name);
    // Optional passes its own name to Values, so a missing file is reported for the setting asked
    // for; the name is lower-cased to match the map's keys.
    const auto it = values.find(Lower(name));
    // An absent key and a present but empty value both give an empty string, which Required treats
    // alike as missing.
    return it == values.end() ? std::string() : it->second;
}

std::string OperatorSettings::Required(const char* name) {
    std::string value = Optional(name);
    if (value.empty()) throw SettingsError(std::string("Inställningen ") + name + " saknas i " + FileName + ".");
    return value;
}

std::string OperatorSettings::Host(const char* name) {
    std::string value = Required(name);
    if (!IsHostAndPort(value))
        throw SettingsError(std::string("Inställningen ") + name + " i " + FileName +
                            " är ingen giltig värd (värd eller värd:port).");
    // The text is returned as written, port included.
    return value;
}

std::string OperatorSettings::DrawApiHost() { return Host("DrawApiHost"); }
std::string OperatorSettings::BettingApiHost() { return Host("BettingApiHost"); }
std::string OperatorSettings::WebHost() { return Host("WebHost"); }
std::string OperatorSettings::MakerHost() { return Host("MakerHost"); }
std::string OperatorSettings::AccessKey() { return Required("AccessKey"); }
std::string OperatorSettings::ClickTrackingUrl() { return Optional("ClickTrackingUrl"); }

std::string OperatorSettings::TrustedCertificatesFile() {
    const std::string value = Optional("TrustedCertificates");
    if (value.empty()) return value;
    std::filesystem::path path = PathOf(value);
    // A relative path is taken from the program folder rather than the current directory, and an
    // absolute one is kept; the result goes back as UTF-8 bytes.
    if (path.is_relative()) path = PathOf(folder_ ? folder_() : std::string()) / path;
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

}  // namespace vindra
