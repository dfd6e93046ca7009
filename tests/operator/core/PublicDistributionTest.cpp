#include "operator/core/PublicDistribution.h"

#include <gtest/gtest.h>

#include "operator/core/TextCutting.h"
#include "support/OperatorFixtures.h"

namespace vindra {
namespace {

using test::FuseXml;
using test::NumberedDistribution;

void ExpectValues(const FuseReading& r, const TeamGoalGrid<int>& expected, int teams) {
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g)
            EXPECT_EQ(r.Values[t][g], t <= teams ? std::max(expected[t][g], 0) : 0) << "team " << t << " goal " << g;
}

class FuseAnswer : public testing::TestWithParam<bool> {};  // compact or pretty-printed

TEST_P(FuseAnswer, EveryTeamOfTheMatchesIsRead) {
    for (int matches = 2; matches <= 4; ++matches) {
        SCOPED_TRACE(matches);
        const auto r = ReadFuseAnswer(FuseXml(NumberedDistribution(4), 4, GetParam()), matches);
        EXPECT_TRUE(r.Ok);
        EXPECT_EQ(r.FetchedAt, "2024-01-12 15:30");
        // Teams beyond the system's matches stay 0 though the answer has them.
        ExpectValues(r, NumberedDistribution(4), 2 * matches);
    }
}

TEST_P(FuseAnswer, AMissingAlternativeReadsZeroAndTheNextIsFoundWhereItStands) {
    TeamGoalGrid<int> v = NumberedDistribution(2);
    v[1][3] = -1;   // alternative 3 of team 1
    v[2][10] = -1;  // ten or more of team 2
    v[3][1] = -1;
    v[3][2] = -1;
    const auto r = ReadFuseAnswer(FuseXml(v, 2, GetParam()), 2);
    EXPECT_TRUE(r.Ok);
    ExpectValues(r, v, 4);
}

TEST_P(FuseAnswer, AMissingAlternativeZeroOrANonNumberFailsTheReading) {
    TeamGoalGrid<int> v = NumberedDistribution(2);
    v[3][0] = -1;
    EXPECT_FALSE(ReadFuseAnswer(FuseXml(v, 2, GetParam()), 2).Ok);

    std::string answer = FuseXml(NumberedDistribution(2), 2, GetParam());
    const auto at = answer.find("<away alternative=\"4\" percent=\"");
    answer.replace(at + 31, 1, "x");
    EXPECT_FALSE(ReadFuseAnswer(answer, 2).Ok);
}

INSTANTIATE_TEST_SUITE_P(CompactAndPretty, FuseAnswer, testing::Bool());

TEST(FuseReading, OneAndTwoDigitsAndTheRangeOfAPercentage) {
    struct Case {
        const char* Value;
        bool Ok;
        int Read;
    } cases[] = {{"7", true, 7}, {"45", true, 45}, {"0", true, 0}, {"-5", false, 0}, {"x", false, 0}, {"", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        std::string answer = FuseXml(NumberedDistribution(2), 2);
        const std::string anchor = "<home alternative=\"5\" percent=\"";
        const auto at = answer.find(anchor) + anchor.size();
        answer.replace(at, answer.find('"', at) - at, c.Value);
        const auto r = ReadFuseAnswer(answer, 2);
        EXPECT_EQ(r.Ok, c.Ok);
        EXPECT_EQ(r.Values[1][5], c.Read);
    }
}

// After alternative 0 of team 1, alternative 1 counts only when its whole
// anchor lies within the first 100 characters of what is left: one that
// ends at the 100th is read, one that begins inside and ends at the 101st
// reads as 0 and changes nothing else.
TEST(FuseReading, TheHundredCharacterRuleAtItsBoundary) {
    const TeamGoalGrid<int> v = NumberedDistribution(2);
    const std::string zero = "<home alternative=\"0\"", one = "<home alternative=\"1\"";
    for (const int end : {100, 101}) {
        SCOPED_TRACE(end);
        std::string answer = FuseXml(v, 2);
        // What is left begins just after the first character of 0's value.
        const std::size_t left = answer.find(zero) + 32;
        const std::size_t at = answer.find(one);
        const std::size_t wanted = left + static_cast<std::size_t>(end) - one.size();
        ASSERT_LE(at, wanted);
        answer.insert(at, wanted - at, ' ');
        ASSERT_EQ(ToText(answer.substr(left)).find(ToText(one)) + one.size(), static_cast<std::size_t>(end));
        const auto r = ReadFuseAnswer(answer, 2);
        EXPECT_TRUE(r.Ok);
        EXPECT_EQ(r.Values[1][1], end == 100 ? v[1][1] : 0);
        EXPECT_EQ(r.Values[1][0], v[1][0]);
        EXPECT_EQ(r.Values[2][0], v[2][0]);
    }
}

TEST(FuseReading, TimeWithoutItsAnchorAndWithoutControlCharacters) {
    const std::string answer = "<?xml version=\"1.0\"?><svsxml version=\"1.0\"/>";
    EXPECT_EQ(ReadFuseAnswer(answer, 2).FetchedAt, answer.substr(13, 16));
    EXPECT_FALSE(ReadFuseAnswer(answer, 2).Ok);
    EXPECT_EQ(ReadFuseAnswer(FuseXml(NumberedDistribution(2), 2, false, "2024-01-12\t15:30"), 2).FetchedAt,
              "2024-01-1215:30");
    EXPECT_EQ(ReadFuseAnswer("", 4).FetchedAt, "");
}

TEST(FuseReading, TenOrMoreMayComeWithTheAnchorTen) {
    TeamGoalGrid<int> v = NumberedDistribution(2);
    std::string answer = FuseXml(v, 2);
    // The value is read at the same place from the anchor's start as for
    // every other anchor, so one character nearer the longer anchor's end.
    const std::string f = "<home alternative=\"F\" percent=\"";
    answer.replace(answer.find(f), f.size(), "<home alternative=\"10\" percnt=\"");
    const auto r = ReadFuseAnswer(answer, 2);
    EXPECT_TRUE(r.Ok);
    ExpectValues(r, v, 4);
}

TEST(FuseRequest, TheRoundIdIsTheDrawNumbersDigits) {
    const std::string xml =
        "<svsxml channel=\"Kavett\"><get_fuse ver=\"1.0\"><produkt_id>30</produkt_id><round_id>12345</round_id>"
        "</get_fuse></svsxml>";
    EXPECT_EQ(FuseRequestXml("12345"), xml);
    EXPECT_EQ(FuseRequestXml(" 12345"), xml);
    EXPECT_EQ(FuseRequestXml("12</round_id><x>345"), xml);
}

}  // namespace
}  // namespace vindra
