/*
 * Checks the body sent to hand in a wager. WagerBodyLines turns the model's draw number, game
 * number, stake and an inclusive 1-based range of rows into the lines of a JSON object, and
 * WagerBodyText joins them with CRLF. Each row becomes one item of MatchCount home-away pairs,
 * with a goal value of 10 written as F. When RowsReduced is set, the reduced rows are read instead
 * of the computed ones. The file also checks the hand-in range rule and how the payment address is
 * taken from a reply.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/SystemModel.h"
#include "operator/core/WagerBody.h"

namespace vindra {
namespace {

// Goals fill slots from 1 upward, so match i reads slots 2i-1 and 2i. For {1, 0, 10, 3} that gives
// 1-0 and F-3.
Row MakeRow(std::initializer_list<int> goals) {
    Row r;
    int t = 1;
    for (int g : goals) r[t++] = static_cast<Byte>(g);
    return r;
}

// Members are initialised in declaration order, so m is bound only after model holds the new
// model. Swapping the two lines would bind m through an empty pointer.
class WagerBodyTest : public ::testing::Test {
protected:
    std::unique_ptr<SystemModel> model = CreateModel();
    SystemModel& m = *model;

    void SetUp() override {
        m.DrawNumber = 12345;
        m.GameNumber = 3;
        m.Stake = 2;
    }
    void SetRows(const std::vector<Row>& rows) {
        // Rows are stored from index 1 to match the 1-based ranges, and RowCount limits which
        // ranges WagerBodyLines accepts.
        for (std::size_t i = 0; i < rows.size(); ++i) m.Rows[static_cast<int>(i) + 1] = rows[i];
        m.RowCount = static_cast<Integer>(rows.size());
    }
};

TEST_F(WagerBodyTest, ExactBytesOfATwoMatchBody) {
    m.MatchCount = 2;
    SetRows({MakeRow({1, 0, 10, 3}), MakeRow({0, 0, 2, 1})});
    // Every line ends in CRLF, the final brace included. Items are indented by three blanks, and
    // each item but the last ends in a comma. The closing bracket starts the line and carries a
    // comma.
    EXPECT_EQ(WagerBodyText(WagerBodyLines(m, 1, 2)),
              "{\r\n"
              "  \"drawNumber\": 12345,\r\n"
              "  \"vindraNumber\": 3,\r\n"
              "  \"betRowAmount\": 2,\r\n"
              "  \"system\": \"single\",\r\n"
              "  \"items\": [\r\n"
              "   \"1-0,F-3\",\r\n"
              "   \"0-0,2-1\"\r\n"
              "],\r\n"
              "  \"client\": \"Kavett Vindra 9\",\r\n"
              "  \"retailer\": \"Kavett\"\r\n"
              "}\r\n");
}

TEST_F(WagerBodyTest, ItemLinesOfARange) {
    struct Case {
        const char* Name;
        int Matches;
        bool Reduced;
        int From, To;
        std::vector<std::string> Items;
    };
    // Computed rows 1..3 and reduced rows 1..2 of a 4-match system; the
    // first 2 x MatchCount goals of each are read.
    const std::vector<Row> computed = {MakeRow({1, 0, 10, 3, 2, 2, 0, 1}), MakeRow({0, 0, 2, 1, 1, 1, 10, 0}),
                                       MakeRow({10, 10, 10, 10, 10, 10, 10, 10})};
    const std::vector<Row> reduced = {MakeRow({9, 9, 8, 8, 7, 7, 6, 6}), MakeRow({0, 1, 0, 1, 0, 1, 10, 10})};
    // The ranges are inclusive, so {2, 3} gives the second and third rows. Only the first
    // MatchCount pairs of a row are read, so with three matches slots 7 and 8 are ignored.
    const Case cases[] = {
        {"one row, no trailing comma", 2, false, 2, 2, {"   \"0-0,2-1\""}},
        {"three matches", 3, false, 1, 2, {"   \"1-0,F-3,2-2\",", "   \"0-0,2-1,1-1\""}},
        {"four matches", 4, false, 2, 3, {"   \"0-0,2-1,1-1,F-0\",", "   \"F-F,F-F,F-F,F-F\""}},
        {"a reduction sends its reduced rows", 4, true, 1, 2, {"   \"9-9,8-8,7-7,6-6\",", "   \"0-1,0-1,0-1,F-F\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m.MatchCount = static_cast<Byte>(c.Matches);
        SetRows(computed);
        for (std::size_t i = 0; i < reduced.size(); ++i) m.ReducedRows[static_cast<int>(i) + 1] = reduced[i];
        m.ReducedRowCount = static_cast<Integer>(reduced.size());
        m.RowsReduced = c.Reduced ? 1 : 0;

        const std::vector<std::string> lines = WagerBodyLines(m, c.From, c.To);
        // Six lines come before the items and four after them, so k items make 10 + k lines. Items
        // start at index 6, and the closing bracket line follows them.
        ASSERT_EQ(lines.size(), 10 + c.Items.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 6 + static_cast<long>(c.Items.size())),
                  c.Items);
        EXPECT_EQ(lines[5], "  \"items\": [");
        EXPECT_EQ(lines[6 + c.Items.size()], "],");
    }
    // With the reduction in force only its two rows exist.
    EXPECT_TRUE(WagerBodyLines(m, 1, 3).empty());
}

// A range is valid only when 1 <= From <= To <= Total. An empty set of rows, as in {1, 1, 0},
// therefore has no valid range.
TEST(HandInRange, OnlyAnOrderedRangeInsideTheRows) {
    struct Case {
        int From, To, Total;
        bool Valid;
    };
    const Case cases[] = {{0, 10, 500, false}, {10, 5, 500, false}, {1, 501, 500, false}, {1, 500, 500, true},
                          {5, 5, 500, true},   {1, 1, 0, false},    {-3, 2, 500, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ValidHandInRange(c.From, c.To, c.Total), c.Valid) << c.From << "-" << c.To << " of " << c.Total;
}

// The address as the reply writes it, whatever it holds: what the browser
// can be given is decided by the hand-in, which says what it cannot open.
TEST(PaymentAddress, TheFirstHttpsAddressOfTheReplyUpToTheQuote) {
    struct Case {
        const char* Name;
        std::string Reply;
        std::string Address;
    };
    const std::string longPath(320, 'a');
    // "https://b.se/" and a path, 299 or 300 characters before the quote.
    const std::string within = "https://b.se/" + std::string(299 - 13, 'p');
    const std::string beyond = within + "p";
    // Characters, not bytes: a path of letters that take two bytes each in
    // UTF-8 puts the 300th character far past the 300th byte.
    std::string swedish = "https://b.se/", cyrillic = "https://b.se/";
    // Each round adds three two-byte letters, giving 13 + 150 = 163 characters in 313 bytes. That
    // is under the character limit even though it is past 300 bytes.
    for (int i = 0; i < 50; ++i) swedish += "åäö";
    for (int i = 0; i < 157; ++i) cyrillic += "д";
    std::string wideWithin = "https://b.se/";
    // Adding letters from 13 to 298 appends 286 of them, so wideWithin has 299 characters, as
    // within does. Its closing quote is therefore the 300th character, though it comes near byte
    // 586.
    for (int i = 13; i < 299; ++i) wideWithin += "ö";
    // A broken byte is one character, as a decoder reads it.
    const std::string broken = "https://b.se/\xC3x\xE4";
    const Case cases[] = {
        {"address up to the quote", R"({"status":"ok","paymentUrl":"https://betala.example.se/kassa?id=77&s=2","n":1})",
         "https://betala.example.se/kassa?id=77&s=2"},
        {"the first of two", R"({"a":"https://first.example.se/x","b":"https://second.example.se/y"})",
         "https://first.example.se/x"},
        {"a port", R"("https://betala.example.se:8443/k")", "https://betala.example.se:8443/k"},
        {"host alone", R"("https://betala.example.se")", "https://betala.example.se"},
        {"no address", R"({"status":"ok"})", ""},
        {"JSON-escaped slashes", R"({"paymentUrl":"https:\/\/betala.example.se\/kassa"})", ""},
        {"plain http", R"({"paymentUrl":"http://betala.example.se/kassa"})", ""},
        {"no closing quote", "see https://betala.example.se/kassa", ""},
        {"quote past 300 characters", "\"https://betala.example.se/" + longPath + "\"", ""},
        {"quote as the 300th character", "\"" + within + "\"", within},
        {"quote as the 301st character", "\"" + beyond + "\"", ""},
        {"letters outside ASCII, 163 characters and 313 bytes", "\"" + swedish + "\"", swedish},
        {"Cyrillic letters, 170 characters and 327 bytes", "{\"u\":\"" + cyrillic + "\"}", cyrillic},
        {"quote as the 300th character after wide letters", "\"" + wideWithin + "\"", wideWithin},
        {"quote as the 301st character after wide letters", "\"" + wideWithin + "ö\"", ""},
        {"broken UTF-8 bytes", "\"" + broken + "\"", broken},
        {"no host", R"({"paymentUrl":"https://"})", "https://"},
        {"no host before the path", R"({"paymentUrl":"https:///kassa"})", "https:///kassa"},
        {"a blank", R"({"paymentUrl":"https://betala.example.se/ka ssa"})", "https://betala.example.se/ka ssa"},
        {"a tab", "{\"paymentUrl\":\"https://betala.example.se/\tkassa\"}", "https://betala.example.se/\tkassa"},
        {"a user part", R"({"paymentUrl":"https://betala.example.se@other.example/k"})",
         "https://betala.example.se@other.example/k"},
        {"a host in letters outside ASCII", R"({"paymentUrl":"https://betala.spelbolagét.se/k"})",
         "https://betala.spelbolagét.se/k"},
        {"an IPv6 host", R"({"paymentUrl":"https://[::1]:8443/k"})", "https://[::1]:8443/k"},
        {"an underscore in the host", R"({"paymentUrl":"https://betala_kassa.example.se/k"})",
         "https://betala_kassa.example.se/k"},
    };
    for (const Case& c : cases) EXPECT_EQ(PaymentAddress(c.Reply), c.Address) << c.Name;
}

}  // namespace
}  // namespace vindra
