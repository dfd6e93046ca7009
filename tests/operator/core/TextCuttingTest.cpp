/*
 * Shows by example how the text helpers behave. Copy, Pos and Drop work in 1-based character
 * positions, and they shorten or empty the result rather than fail when a position or length is
 * out of range. ToText decodes UTF-8 into 32-bit characters. ReadInteger accepts blanks before the
 * number, one sign and decimal digits within the 32-bit range.
 */
#include "operator/core/TextCutting.h"

#include <gtest/gtest.h>

#include <climits>

namespace vindra {
namespace {

// A start below 1 moves to 1 and keeps its length, so {-50, 2} still gives ab, while {3, 2} gives
// the third and fourth characters. The LLONG cases give the same shortened answers, so start plus
// length must be worked out without wrapping round.
TEST(TextCutting, CopyClampsPositionAndLengthAndNeverThrows) {
    struct Case {
        long long I, N;
        const char32_t* Expected;
    } cases[] = {
        {1, 3, U"abc"},
        {3, 2, U"cd"},
        {0, 2, U"ab"},
        {-50, 2, U"ab"},
        {5, 10, U"ef"},
        {6, 1, U"f"},
        {7, 1, U""},
        {2, 0, U""},
        {2, -4, U""},
        {LLONG_MIN, 2, U"ab"},
        {2, LLONG_MAX, U"bcdef"},
        {LLONG_MAX, LLONG_MAX, U""},
    };
    for (const Case& c : cases) EXPECT_EQ(Copy(U"abcdef", c.I, c.N), c.Expected) << c.I << ", " << c.N;
}

TEST(TextCutting, PosDropAndUpToQuote) {
    // The answer is the 1-based position of the first match. It is 0 for no match, for an empty
    // needle and for a needle longer than the text.
    EXPECT_EQ(Pos(U"cd", U"abcdcd"), 3);
    EXPECT_EQ(Pos(U"x", U"abc"), 0);
    EXPECT_EQ(Pos(U"", U"abc"), 0);
    EXPECT_EQ(Pos(U"abcd", U"abc"), 0);

    Text s = U"abcdef";
    Drop(s, 2);
    EXPECT_EQ(s, U"cdef");
    // A negative count removes nothing, and a count past the end empties the text.
    Drop(s, -3);
    EXPECT_EQ(s, U"cdef");
    Drop(s, LLONG_MAX);
    EXPECT_EQ(s, U"");

    EXPECT_EQ(UpToQuote(U"Malmö FF\",\"x"), U"Malmö FF");
    EXPECT_EQ(UpToQuote(U"\"x"), U"");
    EXPECT_EQ(UpToQuote(U"no quote"), U"no quote");
}

TEST(TextCutting, AnswersAreCutAsCharactersNotBytes) {
    // The dash and the letters outside ASCII take more than one byte each, yet each counts as one
    // character. Ö through e are characters 1 to 7, the dash is 8 and H is 9.
    const Text t = ToText("Örgryte–Häcken");
    EXPECT_EQ(ToUtf8(Copy(t, 1, 7)), "Örgryte");
    EXPECT_EQ(ToUtf8(Copy(t, 8, 1)), "–");
    EXPECT_EQ(Pos(U"H", t), 9);
    // A broken byte sequence becomes one replacement character each time.
    EXPECT_EQ(ToText("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(ToText("\xFF"
                     "b"),
              U"\uFFFDb");
    EXPECT_EQ(ToUtf8(ToText("\xE2\x82")), "\xEF\xBF\xBD");
}

// Anything after the digits, a blank included, gives no value. So do a decimal point, an exponent,
// a $ prefix, a digit outside ASCII and any value beyond the 32-bit range.
TEST(TextCutting, IntegerReadingAllowsLeadingBlanksAndASignOnly) {
    struct Case {
        const char* Text;
        std::optional<Integer> Value;
    } cases[] = {
        {"12", 12},
        {"  7", 7},
        {"-3", -3},
        {"+4", 4},
        {"007", 7},
        {"", {}},
        {" ", {}},
        {"-", {}},
        {"12.5", {}},
        {"3 ", {}},
        {"F", {}},
        {"1e3", {}},
        {"$1F", {}},
        {"٣", {}},
        {"2147483647", 2147483647},
        {"2147483648", {}},
        {"-2147483648", INT_MIN},
        {"99999999999999999999", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadInteger(std::string_view(c.Text)), c.Value) << '"' << c.Text << '"';
}

TEST(TextCutting, BlanksAndDigitsReadTheWholeDigitRun) {
    // The start is 1-based, so 7 is the blank before 10, and 0 reads from the first character.
    // Blanks, then digits, are taken up to the first other character. The result is empty when
    // another character comes first or the start lies past the end.
    EXPECT_EQ(BlanksAndDigits(U"Vindra 10, lördag", 7), U" 10");
    EXPECT_EQ(BlanksAndDigits(U"123456,\"x", 1), U"123456");
    EXPECT_EQ(BlanksAndDigits(U"  42x", 0), U"  42");
    EXPECT_EQ(BlanksAndDigits(U"abc", 2), U"");
    EXPECT_EQ(BlanksAndDigits(U"abc", 99), U"");
}

TEST(TextCutting, ControlCharactersAreRemoved) {
    // Line breaks, tabs and the other control characters are dropped, one of them written in two
    // bytes, and the blanks stay.
    EXPECT_EQ(ToUtf8(WithoutControlCharacters(ToText("Lag\r\nA\t - \x7F"
                                                     "B\xC2\x85"))),
              "LagA - B");
    EXPECT_EQ(DigitsOnly(" 12 3a4"), "1234");
}

}  // namespace
}  // namespace vindra
