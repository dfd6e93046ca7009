/*
 * Tests the text conversions between UTF-8 and Windows-1252, the decoding of a file's bytes
 * according to its byte order mark, and the splitting of text into lines. Most tests are tables of
 * inputs with their expected outputs, and each case is checked in both directions where a
 * conversion has a reverse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TextCodec.h"

namespace vindra {
namespace {

TEST(TextCodec, Windows1252BothWays) {
    struct Case {
        std::string Utf8, Bytes;
    };
    const Case cases[] = {
        {"åäö ÅÄÖ", "\xE5\xE4\xF6 \xC5\xC4\xD6"},
        {"€ – “x”", "\x80 \x96 \x93x\x94"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToWindows1252(c.Utf8), c.Bytes) << c.Utf8;
        EXPECT_EQ(Windows1252ToUtf8(c.Bytes), c.Utf8) << c.Utf8;
    }
    // Every byte survives a round trip, the five undefined ones included.
    std::string all;
    // An int counter is used because a char counter could not reach 256 and end the loop.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

TEST(TextCodec, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
    EXPECT_EQ(Utf8ToWindows1252("Łódź"),
              "?\xF3"
              "d?");
    EXPECT_EQ(Utf8ToWindows1252("a\xFF"
                                "b\xC3"),
              "a?b?");                                      // broken UTF-8
    EXPECT_EQ(Utf8ToWindows1252("\xF0\x9F\x98\x80"), "?");  // one character outside the page
}

// A file without a byte order mark is read as Windows-1252, as in the first case. The other three
// marks select UTF-8, little-endian UTF-16 and big-endian UTF-16. The length 8 is passed because
// these literals contain NUL bytes, which would otherwise end the string early.
TEST(TextCodec, DecodesByItsByteOrderMark) {
    EXPECT_EQ(DecodeTextFile("\xE5"), "å");
    EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBF\xC3\xA5"), "å");
    EXPECT_EQ(DecodeTextFile(std::string("\xFF\xFE\xE5\x00\x0D\x00\x0A\x00", 8)), "å\r\n");
    EXPECT_EQ(DecodeTextFile(std::string("\xFE\xFF\x00\xE5\xD8\x3D\xDE\x00", 8)), "å\xF0\x9F\x98\x80");
}

// CRLF, LF and CR each end a line. A final line end adds no empty line after it, but two ends in a
// row leave an empty line between them, and CR after LF is not merged into one end.
TEST(TextCodec, SplitsAtEachKindOfLineEnd) {
    struct Case {
        std::string Text;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"\r\n", {""}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\r", {"a", ""}},  // LF then CR: two line ends
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (auto l : SplitLines(c.Text)) got.emplace_back(l);
        EXPECT_EQ(got, c.Lines) << testing::PrintToString(c.Text);
    }
}

}  // namespace
}  // namespace vindra
