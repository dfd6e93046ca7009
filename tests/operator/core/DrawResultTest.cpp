#include "operator/core/DrawResult.h"

#include <gtest/gtest.h>

#include "support/OperatorFixtures.h"

namespace vindra {
namespace {

using test::DrawResultJson;
using S = DrawResultReading::Status;

TEST(DrawResult, ScoresAsTheServiceWritesThem) {
    struct Case {
        const char* Score;
        Integer Home, Away;
    } cases[] = {{"2-1", 2, 1}, {"10-2", 10, 2}, {"1-10", 1, 10}, {"12-3", 10, 3}, {"3-12", 3, 10}, {"0-0", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Score);
        const auto r = ReadDrawResult(DrawResultJson({{"A - B", "1-1"}, {"C - D", c.Score}}), true, 2);
        ASSERT_EQ(r.State, S::Ok);
        EXPECT_EQ(r.Goals[1], 1);
        EXPECT_EQ(r.Goals[3], c.Home);
        EXPECT_EQ(r.Goals[4], c.Away);
    }
}

TEST(DrawResult, AFinalResultCarriesNamesOddsAndCloseTime) {
    const auto r = ReadDrawResult(
        DrawResultJson({{"Malmö FF - AIK", "2-0"}, {"IFK - GAIS", "1-3"}, {"Hammarby\n - BK", "0-1"}}), true, 3);
    ASSERT_EQ(r.State, S::Ok);
    EXPECT_EQ(r.MatchCount, 3);
    EXPECT_EQ(r.MatchName[1], "Malmö FF - AIK");
    EXPECT_EQ(r.MatchName[3], "Hammarby - BK");
    EXPECT_EQ(r.MatchName[4], "");
    const Integer goals[] = {2, 0, 1, 3, 0, 1, 0, 0};
    for (int t = 1; t <= TeamCount; ++t) EXPECT_EQ(r.Goals[t], goals[t - 1]) << t;
    EXPECT_EQ(r.OddsText, "123,50");
    EXPECT_EQ(r.CloseText, "2023-12-28  18:00");

    const auto live = ReadDrawResult(DrawResultJson({{"Malmö FF - AIK", "1-0"}, {"IFK - GAIS", "0-0"}}), false, 2);
    ASSERT_EQ(live.State, S::Ok);
    EXPECT_EQ(live.MatchName[1], "");
    EXPECT_EQ(live.Goals[1], 1);
}

TEST(DrawResult, AResultOfAnotherMatchCountIsRefused) {
    const auto three = DrawResultJson({{"A", "1-0"}, {"B", "2-2"}, {"C", "0-1"}});
    const auto r = ReadDrawResult(three, true, 4);
    EXPECT_EQ(r.State, S::MatchCountDiffers);
    EXPECT_NE(r.Message.find("3 matcher"), std::string::npos);
    const auto none = ReadDrawResult(DrawResultJson({{"A", "1-0"}}), true, 2);
    EXPECT_EQ(none.State, S::MatchCountDiffers);
    EXPECT_FALSE(none.Message.empty());
    EXPECT_EQ(ReadDrawResult("", true, 2).State, S::MatchCountDiffers);
}

// An answer of four events cut after the second (or anywhere before the
// third's number) holds two events: it is no result, not one of two matches.
// Whole answers of another count are still refused as such.
TEST(DrawResult, AnAnswerCutBeforeTheDrawsEventsIsNoResult) {
    const std::string four = DrawResultJson({{"A", "1-0"}, {"B", "2-2"}, {"C", "0-1"}, {"D", "3-0"}});
    const auto second = four.find("}", four.find("ventNumber\":2")) + 1;
    const auto third = four.find("ventNumber\":3");
    for (std::size_t n : {second, second + 1, third - 1, third + 11}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ReadDrawResult(four.substr(0, n), true, 4).State, S::Broken);
        EXPECT_EQ(ReadDrawResult(four.substr(0, n), false, 4).State, S::Broken);
    }
    // Cut before any event number: no count, and no result either.
    EXPECT_EQ(ReadDrawResult(four.substr(0, four.find("ventNumber\":1")), true, 2).State, S::Broken);
    // A quoted text left open counts as cut too.
    const std::string two = DrawResultJson({{"A", "1-0"}, {"B", "2-2"}});
    EXPECT_EQ(ReadDrawResult(two.substr(0, two.find("closeTime") + 14) + "}}", true, 4).State, S::Broken);
    EXPECT_EQ(ReadDrawResult(two, true, 4).State, S::MatchCountDiffers);
    EXPECT_EQ(ReadDrawResult(four, true, 3).State, S::MatchCountDiffers);
}

TEST(DrawResult, ABrokenAnswerIsRefusedWhole) {
    for (const char* score : {"F-2", "x-1", "2-x", "-", ""}) {
        SCOPED_TRACE(score);
        EXPECT_EQ(ReadDrawResult(DrawResultJson({{"A", "1-0"}, {"B", score}}), true, 2).State, S::Broken);
    }
    // Cut short anywhere after the match count: refused until the last
    // score is whole (its closing quote read), and while the odds or the
    // close time have begun but are not whole; never a crash.
    const std::string answer = DrawResultJson({{"A - B", "2-1"}, {"C - D", "0-3"}, {"E - F", "1-1"}});
    const auto count = answer.find("ventNumber\":3") + 13;
    const auto lastScore = answer.rfind("1-1\"") + 4;
    const auto odds = answer.find("odds") + 4, oddsEnd = answer.find(",\"pro") + 5;
    const auto close = answer.find("closeTime") + 9, closeEnd = close - 9 + 28;
    for (std::size_t n = count; n <= answer.size(); ++n) {
        const bool whole = n >= lastScore && !(n >= odds && n < oddsEnd) && !(n >= close && n < closeEnd);
        const auto r = ReadDrawResult(answer.substr(0, n), true, 3);
        EXPECT_EQ(r.State, whole ? S::Ok : S::Broken) << n;
        if (whole) {
            EXPECT_EQ(r.Goals[6], 1) << n;
        }
    }
    // No odds or close time: the scores still count, and nothing is there
    // to show of them.
    const auto bare = ReadDrawResult(answer.substr(0, answer.find(",\"odds\"")), true, 3);
    EXPECT_EQ(bare.State, S::Ok);
    EXPECT_EQ(bare.OddsText, std::nullopt);
    EXPECT_EQ(bare.CloseText, std::nullopt);
}

}  // namespace
}  // namespace vindra
