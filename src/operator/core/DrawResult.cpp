#include "operator/core/DrawResult.h"

#include <algorithm>

#include "operator/core/TextCutting.h"

namespace vindra {

namespace {

Text EventAnchor(int m) { return U"ventNumber\":" + Text(1, static_cast<char32_t>(U'0' + m)); }

// True when the answer stops before its end: a bracket or brace left open,
// or a quoted text not closed. Such an answer was cut on its way, so the
// events it holds need not be all the draw has.
bool CutShort(std::u32string_view T) {
    int depth = 0;
    bool quoted = false, escaped = false;
    for (const char32_t c : T) {
        if (quoted) {
            if (escaped)
                escaped = false;
            else if (c == U'\\')
                escaped = true;
            else if (c == U'"')
                quoted = false;
        } else if (c == U'"') {
            quoted = true;
        } else if (c == U'{' || c == U'[') {
            ++depth;
        } else if ((c == U'}' || c == U']') && depth > 0) {
            --depth;
        }
    }
    return quoted || depth > 0;
}

}  // namespace

DrawResultReading ReadDrawResult(std::string_view answer, bool final, Integer systemMatchCount) {
    Text T = ToText(answer);
    DrawResultReading r;

    // The match count: the last of the tests for 2, 3 and 4 events that holds.
    for (int m = 2; m <= 4; ++m)
        if (Pos(EventAnchor(m), T) > 0) r.MatchCount = m;
    // A cut answer may end before the events the draw has: it is no result,
    // not a result of another number of matches.
    if (r.MatchCount != systemMatchCount && CutShort(T)) return DrawResultReading{};
    if (r.MatchCount == 0) {
        r.State = DrawResultReading::Status::MatchCountDiffers;
        r.Message = "Resultatet passar inte systemet: svaret anger inte hur många matcher omgången har.";
        return r;
    }
    if (r.MatchCount != systemMatchCount) {
        r.State = DrawResultReading::Status::MatchCountDiffers;
        r.Message = "Resultatet passar inte systemet: omgången har " + std::to_string(r.MatchCount) +
                    " matcher men systemet har " + std::to_string(systemMatchCount) + ".";
        return r;
    }

    for (int m = 1; m <= r.MatchCount; ++m) {
        if (final) {
            const long long p = Pos(EventAnchor(m), T);
            if (p == 0) return DrawResultReading{};
            Drop(T, p + 28);
            const long long k = Pos(U"ancell", T);
            if (k == 0) return DrawResultReading{};
            r.MatchName[m] = WithoutControlCharactersUtf8(Copy(T, 1, k - 5));
        }
        const long long p = Pos(U"utcom", T);
        if (p == 0) return DrawResultReading{};
        Drop(T, p + 8);
        const Text w = Copy(T, 1, 5);
        // A home score of two characters (10 or more) reads as 10.
        const Text h = w.size() >= 2 && w[1] == U'-' ? w.substr(0, 1) : Text(U"10");
        Text a = h == U"10" ? Copy(w, 4, 2) : Copy(w, 3, 2);
        // Two characters are always there after a whole score: a second
        // digit or the closing quote. Fewer: the answer ends inside it.
        if (a.size() < 2) return DrawResultReading{};
        if (a[1] == U'"') a.resize(1);
        const auto home = ReadInteger(h), away = ReadInteger(a);
        if (!home || !away) return DrawResultReading{};
        r.Goals[2 * m - 1] = std::clamp<Integer>(*home, 0, 10);
        r.Goals[2 * m] = std::clamp<Integer>(*away, 0, 10);
    }

    // The odds and the close time are optional, but when their anchor is
    // there the text must be whole.
    if (const long long p = Pos(U"odds", T); p > 0) {
        Drop(T, p + 6);
        const long long q = Pos(U",\"pro", T);
        if (q == 0) return DrawResultReading{};
        r.OddsText = WithoutControlCharactersUtf8(Copy(T, 1, q - 2));
    }
    if (const long long c = Pos(U"closeTime", T); c > 0) {
        const Text date = Copy(T, c + 12, 10), time = Copy(T, c + 23, 5);
        if (date.size() < 10 || time.size() < 5) return DrawResultReading{};
        r.CloseText = WithoutControlCharactersUtf8(date + U"  " + time);
    }
    r.State = DrawResultReading::Status::Ok;
    return r;
}

}  // namespace vindra
