/*
 * Builds the HTTPS addresses of the operator's services from the settings, percent-encoding each
 * query part. PercentEncode and PercentDecode work byte by byte, and HttpsUrl joins host, path and
 * an optional query. Each builder reads its host, and all but the fuse builder read the access
 * key, before the address is joined.
 */
#include "operator/core/OperatorRequests.h"

#include "model/OperatorSettings.h"
#include "operator/core/PublicDistribution.h"

namespace vindra {

namespace {

// The value of one hexadecimal digit in either case, or -1 for any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string PercentEncode(std::string_view bytes) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Bytes of multi-byte UTF-8 and every ASCII sign outside this set are escaped; for example
        // a space, 0x20, becomes %20.
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 0x0F]);
        }
    }
    return out;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The check i + 2 < size needs two characters after the percent sign; a trailing or
        // malformed escape is copied as it stands, so decoding never fails.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // For example, %41 gives 4 * 16 + 1 = 65.
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string HttpsUrl(std::string_view host, std::string_view path, std::string_view query) {
    std::string url = "https://";
    url += host;
    url += path;
    // An empty query leaves no question mark.
    if (!query.empty()) {
        url += '?';
        url += query;
    }
    return url;
}

std::string DrawListUrl(OperatorSettings& settings) {
    const std::string host = settings.DrawApiHost();
    // The key is encoded, so signs such as & or + in it cannot split or change the query.
    return HttpsUrl(host, "/external/1/draw/vindra/draws", "accesskey=" + PercentEncode(settings.AccessKey()));
}

std::string DrawResultUrl(OperatorSettings& settings, Integer drawNumber, bool forecast) {
    const std::string host = settings.DrawApiHost();
    const std::string path =
        "/external/1/draw/vindra/draws/" + std::to_string(drawNumber) + (forecast ? "/forecast" : "/result");
    return HttpsUrl(host, path, "accesskey=" + PercentEncode(settings.AccessKey()));
}

std::string FuseUrl(OperatorSettings& settings, std::string_view drawNumberText) {
    // The whole encoded XML becomes the query, with no parameter name before it.
    return HttpsUrl(settings.WebHost(), "/isapi/mHandler.dll", PercentEncode(FuseRequestXml(drawNumberText)));
}

std::string WagerUrl(OperatorSettings& settings) {
    const std::string host = settings.BettingApiHost();
    return HttpsUrl(host, "/external/1/wager/ownwager/vindra", "accesskey=" + PercentEncode(settings.AccessKey()));
}

}  // namespace vindra
