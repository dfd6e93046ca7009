/*
 * Builds the request XML for a draw's public distribution and reads the XML answer into
 * percentages per team and goal alternative. ReadFuseAnswer walks one shrinking copy of the
 * answer, team by team and alternative by alternative. It drops the text up to each value it
 * reads, so the values must appear in that order.
 */
#include "operator/core/PublicDistribution.h"

#include <algorithm>

#include "operator/core/TextCutting.h"

namespace vindra {

std::string FuseRequestXml(std::string_view drawNumberText) {
    // Characters that are not digits are dropped from the number text, so a text with blanks still
    // gives a plain round id.
    return "<svsxml channel=\"Kavett\"><get_fuse ver=\"1.0\"><produkt_id>30</produkt_id><round_id>" +
           DigitsOnly(drawNumberText) + "</round_id></get_fuse></svsxml>";
}

namespace {

// The team's parity picks the home or away tag. The anchor ends with the alternative's closing
// quote, so 1 never matches 10.
Text Anchor(bool home, std::u32string_view alternative) {
    return Text(home ? U"<home alternative=\"" : U"<away alternative=\"") + Text(alternative) + U"\"";
}

// Alternatives 1..9 and ten or more count only when their anchor begins
// and ends within the first 100 characters of what is left.
long long PosInFirstHundred(const Text& anchor, const Text& R) { return Pos(anchor, Copy(R, 1, 100)); }

}  // namespace

FuseReading ReadFuseAnswer(std::string_view answer, int matchCount) {
    Text R = ToText(answer);
    FuseReading r;
    r.Ok = true;

    const long long k = Pos(U"<svsxml time", R);
    r.FetchedAt = ToUtf8(WithoutControlCharacters(Copy(R, k + 14, 16)));

    // Any count other than 3 or 4 reads two matches.
    const int teams = matchCount == 4 ? 8 : matchCount == 3 ? 6 : 4;
    static const Text Alternatives[10] = {U"0", U"1", U"2", U"3", U"4", U"5", U"6", U"7", U"8", U"9"};
    for (int t = 1; t <= teams; ++t) {
        const bool home = t % 2 == 1;
        for (int a = 0; a <= 10; ++a) {
            long long p = 0;
            if (a == 0) {
                // Alternative 0 is searched in the whole remaining text, without the 100-character
                // window.
                p = Pos(Anchor(home, Alternatives[0]), R);
            } else if (a < 10) {
                p = PosInFirstHundred(Anchor(home, Alternatives[a]), R);
                if (p == 0) continue;
            } else {
                // Ten or more: the anchor with F, or one with 10; the later
                // of those present is read.
                p = std::max(PosInFirstHundred(Anchor(home, U"F"), R), PosInFirstHundred(Anchor(home, U"10"), R));
                if (p == 0) continue;
            }
            // The value is taken from 31 characters past the anchor's start: two characters, with
            // a trailing quote dropped, so a 7 followed by a quote reads as 7.
            const long long s = p + 31;
            Text v = Copy(R, s, 2);
            if (v.size() == 2 && v[1] == U'"') v.resize(1);
            // Dropping up to the value's start moves the window on, so the next alternative is
            // looked for after this one.
            Drop(R, s);
            const auto value = ReadInteger(v);
            // Reading goes on after a bad value; that cell stays 0, and only Ok records the
            // failure.
            if (value && *value >= 0 && *value <= 100)
                r.Values[t][a] = static_cast<Byte>(*value);
            else
                r.Ok = false;
        }
    }
    return r;
}

}  // namespace vindra
