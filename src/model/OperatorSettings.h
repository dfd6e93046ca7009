#pragma once
// The settings of the operator services, from the text file "vindra.ini" in
// the program folder: one "Key=Value" a line, Windows-1252, UTF-8, or UTF-16
// with its byte-order mark.
//
//   DrawApiHost, BettingApiHost, WebHost, MakerHost   host or host:port
//   AccessKey            sent as the query value of accesskey, never shown
//   ClickTrackingUrl     an http or https address opened in the browser just
//                        before a hand-in's payment page (may be empty)
//   TrustedCertificates  a PEM file of extra trusted roots (may be empty)
//
// The file is read when a request first needs a setting. A missing file or
// setting throws SettingsError, whose Swedish text names the setting and
// never holds a value, so that no request is sent. A file in an encoding
// the reader does not know (UTF-16 without its byte-order mark, UTF-32)
// throws one that asks for the file to be saved as UTF-8.

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vindra {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key-value pairs of a settings text; keys are compared without regard
// to case (stored in lower case). Blank lines, "[section]" lines and lines
// beginning with ';' or '#' are skipped; blanks around keys and values and
// one pair of double quotes around a value are removed. A text with a UTF-8
// or UTF-16 byte-order mark is decoded by it; one without is UTF-8 when it
// is valid UTF-8, else Windows-1252. Values are UTF-8.
std::map<std::string, std::string> ParseSettingsText(std::string_view bytes);

// True for "host" or "host:port": a DNS name or IPv4 address, or an IPv6
// address in brackets, and a port 1..65535.
bool IsHostAndPort(std::string_view s);

class OperatorSettings {
public:
    static constexpr const char* FileName = "vindra.ini";

    // folder gives the program folder (UTF-8) when the file is first needed.
    explicit OperatorSettings(std::function<std::string()> folder);

    std::string DrawApiHost();
    std::string BettingApiHost();
    std::string WebHost();
    std::string MakerHost();
    std::string AccessKey();
    std::string ClickTrackingUrl();  // empty when not set
    // The full path of the PEM file; empty when not set. A relative path is
    // taken inside the program folder.
    std::string TrustedCertificatesFile();

    // Forgets what was read, so the next request reads the file again.
    void Reload() { values_.reset(); }

private:
    const std::map<std::string, std::string>& Values(const char* needed);
    std::string Host(const char* name);
    std::string Required(const char* name);
    std::string Optional(const char* name);

    std::function<std::string()> folder_;
    std::optional<std::map<std::string, std::string>> values_;
};

}  // namespace vindra
