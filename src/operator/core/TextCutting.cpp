/*
 * Decodes UTF-8 into 32-bit text and gives the readers forgiving 1-based cutting steps. Pos
 * returns 0 when a key is absent, and Copy and Drop clamp positions and lengths instead of
 * failing. The digit, integer and control-character helpers read or clean the cut pieces. Because
 * a missing anchor gives position 0 and every cut clamps, a reader built on these gives short or
 * empty texts rather than errors.
 */
#include "operator/core/TextCutting.h"

#include <algorithm>
#include <limits>

namespace vindra {

namespace {

// U+FFFD stands in for each byte sequence that does not decode.
constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

Text ToText(std::string_view utf8) {
    Text out;
    out.reserve(utf8.size());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // ASCII bytes pass through unchanged.
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0, min = 0;
        // The lead byte sets the count of continuation bytes and the smallest code point that
        // length may encode; C3 A5 gives (0x03 << 6) | 0x25 = 0xE5.
        if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, min = 0x10000;
        } else {
            // A stray continuation byte, or a lead byte above F7, gives one replacement per byte.
            out.push_back(Replacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= n || !IsContinuation(static_cast<unsigned char>(utf8[j]))) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
        }
        // Overlong forms, values above U+10FFFF and surrogates each become one replacement.
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(Replacement);
            // A complete but invalid sequence is skipped whole. A broken one resumes at the byte
            // that was not a continuation, so that byte is decoded on its own.
            i = ok ? j : std::max(j, i + 1);
            continue;
        }
        out.push_back(cp);
        i = j;
    }
    return out;
}

long long Pos(std::u32string_view key, std::u32string_view s) {
    // An empty key counts as not found, where find would report a match at 0.
    if (key.empty()) return 0;
    const auto at = s.find(key);
    return at == std::u32string_view::npos ? 0 : static_cast<long long>(at) + 1;
}

Text Copy(std::u32string_view s, long long i, long long n) {
    // For example, Copy(U"abc", 2, 9) gives "bc", and an i below 1 is moved to 1.
    if (n <= 0) return {};
    if (i < 1) i = 1;
    const auto size = static_cast<long long>(s.size());
    if (i > size) return {};
    const long long count = std::min(n, size - i + 1);
    return Text(s.substr(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(count)));
}

void Drop(Text& s, long long n) {
    if (n <= 0) return;
    // Dropping the whole length or more empties the text.
    if (n >= static_cast<long long>(s.size())) {
        s.clear();
        return;
    }
    s.erase(0, static_cast<std::size_t>(n));
}

Text UpToQuote(std::u32string_view s) {
    // With no quote, the whole text is returned.
    const auto q = s.find(U'"');
    return Text(q == std::u32string_view::npos ? s : s.substr(0, q));
}

// Reads leading blanks, then digits, from 1-based position i and keeps the blanks; applied to "
// 42x" from its start it gives " 42".
Text BlanksAndDigits(std::u32string_view s, long long i) {
    if (i < 1) i = 1;
    if (i > static_cast<long long>(s.size())) return {};
    std::size_t j = static_cast<std::size_t>(i - 1);
    const std::size_t start = j;
    while (j < s.size() && s[j] == U' ') ++j;
    while (j < s.size() && s[j] >= U'0' && s[j] <= U'9') ++j;
    return Text(s.substr(start, j - start));
}

// Accepts leading blanks, one sign and digits only; trailing blanks or a missing digit run give
// nothing.
std::optional<Integer> ReadInteger(std::u32string_view s) {
    std::size_t j = 0;
    while (j < s.size() && s[j] == U' ') ++j;
    bool negative = false;
    if (j < s.size() && (s[j] == U'+' || s[j] == U'-')) {
        negative = s[j] == U'-';
        ++j;
    }
    if (j == s.size()) return std::nullopt;
    long long value = 0;
    for (; j < s.size(); ++j) {
        if (s[j] < U'0' || s[j] > U'9') return std::nullopt;
        value = value * 10 + static_cast<long long>(s[j] - U'0');
        // Stopping once past max + 1 keeps value from overflowing, yet still lets the most
        // negative value be read, since it lies one beyond max.
        if (value > static_cast<long long>(std::numeric_limits<Integer>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) return std::nullopt;
    return static_cast<Integer>(value);
}

std::optional<Integer> ReadInteger(std::string_view utf8) { return ReadInteger(ToText(utf8)); }

// Removes C0 controls below 0x20, and DEL with the C1 range 0x7F..0x9F.
Text WithoutControlCharacters(std::u32string_view s) {
    Text out;
    out.reserve(s.size());
    for (char32_t c : s)
        if (!(c < 0x20 || (c >= 0x7F && c <= 0x9F))) out.push_back(c);
    return out;
}

std::string WithoutControlCharactersUtf8(std::u32string_view s) { return ToUtf8(WithoutControlCharacters(s)); }

// Keeps only the ASCII digits, in order.
std::string DigitsOnly(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9') out.push_back(c);
    return out;
}

}  // namespace vindra
