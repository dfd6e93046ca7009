/*
 * Tests OperatorSettings, which reads vindra.ini from a program folder the caller supplies.
 * SettingsFolder gives each test its own temporary folder and writes the file byte for byte. The
 * tests cover key lookup, the text encodings accepted, the Swedish error messages, when the file
 * is read, and the host, key and URL checks. They also cover ParseSettingsText, IsHostAndPort and
 * the request URL builders, which throw SettingsError when a setting they need is absent.
 */
#include "model/OperatorSettings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "operator/core/OperatorRequests.h"

namespace vindra {
namespace {

namespace fs = std::filesystem;

// A fresh program folder, removed after the test.
class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place, so the path is taken from the buffer only
        // after the call succeeds.
        std::string pattern = (fs::temp_directory_path() / "vindra-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }
    // Binary mode keeps the bytes unchanged, and the default truncation replaces any earlier file.
    void Write(const std::string& bytes) { std::ofstream(fs::path(folder_) / "vindra.ini", std::ios::binary) << bytes; }
    OperatorSettings Settings() {
        // The folder is handed over as a callback that returns the path with a trailing slash, not
        // as a fixed string.
        return OperatorSettings([this] { return folder_ + "/"; });
    }
    // The Swedish text of the SettingsError that f throws.
    template <typename F>
    std::string ErrorOf(F f) {
        // If f throws nothing, the test fails and an empty string is returned. Exceptions of other
        // types pass through.
        try {
            f();
        } catch (const SettingsError& e) {
            return e.what();
        }
        ADD_FAILURE() << "no SettingsError";
        return {};
    }
    std::string folder_;
};

TEST_F(SettingsFolder, EverySettingIsReadFromTheFile) {
    // Shows that keys match regardless of case, blanks around '=' are trimmed, quotes keep inner
    // blanks and '=', and semicolon lines, section lines and blank lines are skipped.
    Write(
        "; Vindra\r\n[Operator]\r\nDrawApiHost = draws.example.test\r\nbettingapihost=bet.example.test:8443\r\n"
        "WebHost=[::1]:443\r\nMakerHost=192.0.2.7\r\nAccessKey=\"a "
        "b=c\"\r\n\r\nClickTrackingUrl=https://t.example.test/k?x=1\r\n"
        "TrustedCertificates=certs/ca.pem\r\n");
    OperatorSettings s = Settings();
    EXPECT_EQ(s.DrawApiHost(), "draws.example.test");
    EXPECT_EQ(s.BettingApiHost(), "bet.example.test:8443");
    EXPECT_EQ(s.WebHost(), "[::1]:443");
    EXPECT_EQ(s.MakerHost(), "192.0.2.7");
    EXPECT_EQ(s.AccessKey(), "a b=c");
    EXPECT_EQ(s.ClickTrackingUrl(), "https://t.example.test/k?x=1");
    // A relative certificate path is resolved against the program folder.
    EXPECT_EQ(fs::path(s.TrustedCertificatesFile()), fs::path(folder_) / "certs/ca.pem");
}

// The bytes of text in UTF-16 after its byte-order mark.
std::string Utf16File(std::u16string_view text, bool bigEndian) {
    // Writes the byte-order mark first, then each 16-bit unit in the chosen byte order.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// The file as Notepad and other editors save it.
TEST_F(SettingsFolder, EveryEncodingAnEditorSavesIsRead) {
    const std::u16string text = u"[Vindra]\r\nDrawApiHost=draws.example.test\r\nAccessKey=nyckel_åäö€\r\n";
    const struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"Windows-1252", "[Vindra]\r\nDrawApiHost=draws.example.test\r\nAccessKey=nyckel_\xE5\xE4\xF6\x80\r\n"},
        {"UTF-8", "[Vindra]\nDrawApiHost=draws.example.test\nAccessKey=nyckel_åäö€\n"},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBF[Vindra]\nDrawApiHost=draws.example.test\nAccessKey=nyckel_åäö€\n"},
        {"UTF-16 little endian", Utf16File(text, false)},
        {"UTF-16 big endian", Utf16File(text, true)},
    };
    // Each encoding must yield the same host and the same key, non-ASCII letters included.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Write(c.Bytes);
        try {
            OperatorSettings s = Settings();
            EXPECT_EQ(s.DrawApiHost(), "draws.example.test");
            EXPECT_EQ(s.AccessKey(), "nyckel_åäö€");
        } catch (const SettingsError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// The bytes of text in UTF-32 after mark (empty: none).
std::string Utf32File(std::u16string_view text, bool bigEndian, std::string mark) {
    // Widens each UTF-16 unit to four bytes with two zero high bytes, appended after the given
    // mark.
    for (const char16_t unit : text) {
        const char b[4] = {0, 0, static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
        mark += bigEndian ? std::string(b, 4) : std::string{b[3], b[2], b[1], b[0]};
    }
    return mark;
}

// An encoding the reader cannot tell is named as the cause; every other
// file that cannot be read keeps the plain message.
TEST_F(SettingsFolder, AFileInAnEncodingThatCannotBeReadSaysSo) {
    const std::string unknownEncoding =
        "Filen vindra.ini i programmappen har en teckenkodning som programmet inte kan läsa. Spara den som UTF-8.";
    const std::string unreadable = "Filen vindra.ini i programmappen kunde inte läsas.";
    const std::u16string text = u"[Vindra]\r\nDrawApiHost=draws.example.test\r\n";
    const std::u16string blankFirst = u"\r\nDrawApiHost=draws.example.test\r\n";
    // UTF-16 without its byte-order mark: the bytes after the mark.
    auto unmarked = [](std::u16string_view t, bool bigEndian) { return Utf16File(t, bigEndian).substr(2); };
    const struct {
        const char* Name;
        std::string Bytes;
        const std::string& Message;
    } cases[] = {
        {"UTF-16 little endian without a byte-order mark", unmarked(text, false), unknownEncoding},
        {"UTF-16 big endian without a byte-order mark", unmarked(text, true), unknownEncoding},
        {"the same after a blank first line", unmarked(blankFirst, false), unknownEncoding},
        {"UTF-32 little endian", Utf32File(text, false, ""), unknownEncoding},
        {"UTF-32 big endian with a byte-order mark", Utf32File(text, true, std::string("\0\0\xFE\xFF", 4)),
         unknownEncoding},
        {"UTF-32 little endian with a byte-order mark", Utf32File(text, false, std::string("\xFF\xFE\0\0", 4)),
         unknownEncoding},
        {"a control character in the first line", "Draw\x01ApiHost=draws.example.test\r\n", unreadable},
        {"larger than any settings file", "DrawApiHost=draws.example.test\r\n" + std::string(70 * 1024, ';'),
         unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Write(c.Bytes);
        EXPECT_EQ(ErrorOf([&] { Settings().DrawApiHost(); }), c.Message);
    }
}

TEST_F(SettingsFolder, TheFileIsReadWhenASettingIsFirstNeeded) {
    int asked = 0;
    // Counts calls to the folder callback, to show when the file is opened.
    OperatorSettings s([&] {
        ++asked;
        return folder_;
    });
    // Construction alone does not read the file.
    EXPECT_EQ(asked, 0);
    Write("WebHost=one.example.test\n");
    EXPECT_EQ(s.WebHost(), "one.example.test");
    Write("WebHost=two.example.test\n");
    // The first value read is kept even after the file changes on disk, until Reload.
    EXPECT_EQ(s.WebHost(), "one.example.test");
    s.Reload();
    EXPECT_EQ(s.WebHost(), "two.example.test");
}

TEST_F(SettingsFolder, AMissingOrInvalidSettingNamesItAndNeverShowsAValue) {
    EXPECT_EQ(ErrorOf([&] { Settings().DrawApiHost(); }),
              "Inställningen DrawApiHost saknas: filen vindra.ini finns inte i programmappen.");
    // An empty value counts as missing. WebHost holds a path and query, so it is invalid rather
    // than missing.
    Write("DrawApiHost=draws.example.test\nAccessKey=\nWebHost=evil.example.test/x?y\n");
    EXPECT_EQ(ErrorOf([&] { Settings().AccessKey(); }), "Inställningen AccessKey saknas i vindra.ini.");
    EXPECT_EQ(ErrorOf([&] { Settings().MakerHost(); }), "Inställningen MakerHost saknas i vindra.ini.");
    const std::string invalid = ErrorOf([&] { Settings().WebHost(); });
    EXPECT_NE(invalid.find("WebHost"), std::string::npos);
    // The message names the setting but never repeats its value.
    EXPECT_EQ(invalid.find("evil"), std::string::npos);
    // The optional settings may be left out.
    EXPECT_EQ(Settings().ClickTrackingUrl(), "");
    EXPECT_EQ(Settings().TrustedCertificatesFile(), "");
}

TEST_F(SettingsFolder, EveryRequestNeedsItsSettingsBeforeItIsMade) {
    Write("DrawApiHost=draws.example.test:8443\nWebHost=www.example.test\n");
    EXPECT_NE(ErrorOf([&] {
                  OperatorSettings s = Settings();
                  DrawListUrl(s);
              }).find("AccessKey"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] {
                  OperatorSettings s = Settings();
                  DrawResultUrl(s, 1, false);
              }).find("AccessKey"),
              std::string::npos);
    // Rewriting the file drops the hosts, so FuseUrl now fails on WebHost.
    Write("AccessKey=k\n");
    EXPECT_NE(ErrorOf([&] {
                  OperatorSettings s = Settings();
                  FuseUrl(s, "12345");
              }).find("WebHost"),
              std::string::npos);
}

TEST(Settings, HostOrHostAndPort) {
    // A host is one or more labels that neither start nor end with a hyphen, or an IPv6 address in
    // brackets. An optional port runs from 1 to 65535.
    for (const char* good :
         {"example.test", "a-b.example.test:8443", "127.0.0.1:1", "localhost:65535", "[::1]", "[2001:db8::1]:443"})
        EXPECT_TRUE(IsHostAndPort(good)) << good;
    for (const char* bad : {"", "https://example.test", "example.test/path", "user@example.test", "a b",
                            "host:", "host:0", "host:65536", "host:12a", "-bad.test", "bad-.test", "a..b", "[::1",
                            "[::1]x", "example.test?x", "example.test#x", "host:1:2"})
        EXPECT_FALSE(IsHostAndPort(bad)) << bad;
}

TEST(Settings, LinesWithoutAKeyAreSkipped) {
    // Lines with no key, no '=' or a '#' comment are dropped. Keys are lowercased, "" gives an
    // empty value, and only the first '=' splits.
    const auto v = ParseSettingsText("=x\nnoequals\n # comment\nKey = \"\"\nKEY2=a=b\n");
    EXPECT_EQ(v.size(), 2u);
    EXPECT_EQ(v.at("key"), "");
    EXPECT_EQ(v.at("key2"), "a=b");
}

}  // namespace
}  // namespace vindra
