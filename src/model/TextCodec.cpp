/*
 * Converts text between the program's internal UTF-8 and the encodings its files use: Windows-1252
 * both ways, UTF-16 on reading, and code-point strings to UTF-8. Reading goes through
 * DecodeTextFile, which picks a decoder by the leading byte-order mark, and SplitLines then cuts
 * the result into views without copying. Writing goes through Utf8ToWindows1252, and
 * CharactersOutsideWindows1252 reports what that call would turn into question marks. The
 * HighControls table is used in both directions, so a byte from 0x80..0x9F that is decoded encodes
 * back to the same byte.
 */
#include "model/TextCodec.h"

#include <algorithm>

namespace vindra {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr char32_t HighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes one valid code point as one to four bytes, chosen by its range: the high bits go into
// the lead byte and six bits into each continuation byte. For example, U+00E9 gives 0xC3 (0xC0 |
// 3) and 0xA9 (0x80 | 0x29). It does not check for surrogates or values past U+10FFFF; each caller
// here passes only values that are already checked or replaced.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// ASCII and U+00A0..U+00FF keep their value. Any other code point is searched for in HighControls
// and becomes 0x80 plus its index, and one not found becomes '?'.
char ToWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// Reads one UTF-8 sequence at s[i]; returns the code point and advances i,
// or returns a negative value (and advances by one byte) for a broken one.
long NextUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        // A stray continuation byte or a lead byte of 0xF8 or above starts no sequence.
        ++i;
        return -1;
    }
    // The continuation bytes lie at i+1..i+extra, so the last of them must come before s.size(); a
    // sequence cut off by the end of the text counts as broken.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return -1;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms are refused by the least value each length may carry: C0 80 decodes to 0,
    // which is below 0x80. Values past U+10FFFF and surrogates are refused as well.
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return static_cast<long>(c);
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
    };
    const std::size_t n = bytes.size() / 2 * 2;  // an odd last byte is dropped
    for (std::size_t i = 0; i < n; i += 2) {
        char32_t c = unit(i);
        // A high surrogate joins the next unit only if one is left and it is a low surrogate. For
        // example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600, and i then skips the
        // low unit it used.
        if (c >= 0xD800 && c <= 0xDBFF && i + 2 < n) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // a lone surrogate
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace

// NextUtf8 always advances i, so the loop ends. Each character or broken byte gives exactly one
// output byte, so the result is never longer than the input.
std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const long c = NextUtf8(utf8, i);
        out += c < 0 ? '?' : ToWindows1252(static_cast<char32_t>(c));
    }
    return out;
}

std::vector<std::string> CharactersOutsideWindows1252(std::string_view utf8) {
    std::vector<std::string> lost;
    std::vector<char32_t> seen;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const long c = NextUtf8(utf8, i);
        const char32_t code = c < 0 ? char32_t{0xFFFD} : static_cast<char32_t>(c);
        // A genuine '?' does not leave here, because ToWindows1252 returns '?' for it.
        if (c >= 0 && ToWindows1252(code) != '?') continue;
        // That genuine '?' is dropped here, since the conversion keeps it and does not lose it.
        if (code == U'?') continue;
        // A linear search over the codes already seen keeps each character once, in first-seen
        // order; all broken sequences collapse into U+FFFD.
        if (std::find(seen.begin(), seen.end(), code) != seen.end()) continue;
        seen.push_back(code);
        std::string one;
        AppendUtf8(one, code);
        lost.push_back(std::move(one));
    }
    return lost;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // The extra eighth is room for bytes at 0x80 and above, which grow to two or three bytes.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            AppendUtf8(out, b < 0xA0 ? HighControls[b - 0x80] : char32_t(b));
    }
    return out;
}

std::string DecodeTextFile(std::string_view bytes) {
    // The marks are tested from the three-byte one down. Only the mark is removed, and a UTF-8
    // body is returned as it stands, without validation.
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.substr(2), true);
    // Text with no mark, plain ASCII included, lands here; bytes below 0x80 pass through
    // unchanged.
    return Windows1252ToUtf8(bytes);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t ends = 0;
    // CR and LF are counted separately, so CR LF counts twice. The reserve may be too large but is
    // never too small.
    for (char c : text) ends += c == '\n' || c == '\r';
    lines.reserve(ends + 1);  // a file of a large reduction has well over a million lines
    std::size_t start = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // A CR directly followed by LF is one line end. For "a\r\nb\n" the lines are "a" and "b";
        // start then equals n, so no empty last line is added. An empty text gives no lines.
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.push_back(text.substr(start));
    return lines;
}

// Uses the same byte layout as AppendUtf8, but replaces invalid code points before encoding them.
std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;  // the replacement character
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace vindra
