/*
 * Checks that CutDrawList slices a draw-list answer into DrawEntry texts, and that ReadDrawChoice
 * turns one entry into numbers or refuses it with a message. Each test builds FixtureDraw values
 * with NumberedDraw, renders them with DrawListJson, cuts the result and compares every field back
 * to the fixture. Garbled, truncated and pretty-printed answers are fed in too. They pin down how
 * many entries come out and that the match count stays within 2 to 4.
 */
#include "operator/core/DrawList.h"

#include <gtest/gtest.h>

#include "support/OperatorFixtures.h"

namespace vindra {
namespace {

using test::DrawListJson;
using test::FixtureDraw;
using test::NumberedDraw;

// Walks every match slot up to MaxMatches and every goal from 0 to GoalF. Slots past the fixture's
// played matches must therefore come out as empty texts. Side 0 of DistributionIndex is the home
// team and side 1 the away team.
void ExpectMatchesOf(const DrawEntry& entry, const FixtureDraw& draw) {
    for (int m = 1; m <= MaxMatches; ++m) {
        const bool played = m <= static_cast<int>(draw.Matches.size());
        EXPECT_EQ(entry.MatchName[m], played ? draw.Matches[m - 1].Name : "") << "match " << m;
        for (int g = 0; g <= GoalF; ++g) {
            EXPECT_EQ(entry.DistributionTexts[DistributionIndex(m, g, 0)], played ? draw.Matches[m - 1].Home[g] : "");
            EXPECT_EQ(entry.DistributionTexts[DistributionIndex(m, g, 1)], played ? draw.Matches[m - 1].Away[g] : "");
        }
    }
}

TEST(DrawList, ThreeDrawsAreCutIntoTheirTexts) {
    // The first argument of NumberedDraw sets the number of matches, so these three draws have 2,
    // 3 and 4 matches and game numbers 3, 4 and 5.
    const std::vector<FixtureDraw> draws = {NumberedDraw(2, "12345", 3), NumberedDraw(3, "12346", 4),
                                            NumberedDraw(4, "12347", 5)};
    const auto entries = CutDrawList(DrawListJson(draws));
    ASSERT_EQ(entries.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n + 1);
        const DrawEntry& e = entries[static_cast<std::size_t>(n)];
        EXPECT_EQ(e.NumberText, draws[static_cast<std::size_t>(n)].DrawNumber);
        // The game text keeps the blank in front of its digits, so game 3 reads " 3".
        EXPECT_EQ(e.GameNumberText, " " + std::to_string(n + 3));
        EXPECT_EQ(e.OpenDay, "01-05");
        EXPECT_EQ(e.CloseText, "2024-01-12   15:59");
        EXPECT_EQ(e.Turnover, "1234567");
        EXPECT_EQ(e.Sport, "Fotboll");
        EXPECT_EQ(e.MatchCount, n + 2);
        ExpectMatchesOf(e, draws[static_cast<std::size_t>(n)]);
    }
}

TEST(DrawList, AtMostTenOfTwelveDrawsAreTaken) {
    std::vector<FixtureDraw> draws;
    // The draw numbers run from 1001 to 1012 in answer order, so the ten that are kept must be the
    // first ten, 1001 to 1010.
    for (int n = 1; n <= 12; ++n) draws.push_back(NumberedDraw(2, std::to_string(1000 + n)));
    const auto entries = CutDrawList(DrawListJson(draws));
    ASSERT_EQ(entries.size(), 10u);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(entries[static_cast<std::size_t>(n - 1)].NumberText, std::to_string(1000 + n));
}

// None of these answers holds the betIndex marker: an empty answer, an error answer and a
// distribution XML meant for another reader. Each gives no entry.
TEST(DrawList, AnAnswerWithoutBetIndexHasNoDraw) {
    EXPECT_TRUE(CutDrawList("").empty());
    EXPECT_TRUE(CutDrawList("{\"error\":\"Unauthorized\"}").empty());
    EXPECT_TRUE(CutDrawList(test::FuseXml(test::NumberedDistribution(2), 2)).empty());
}

TEST(DrawList, GameNumberAndDrawNumberAreReadAsTheirWholeDigitRun) {
    // A game text keeps whatever stands before its digits, a blank or nothing as in "Vindra10",
    // and runs over every digit. So " 10" and "10" both read as 10, and six-digit draw numbers are
    // not cut short.
    struct Case {
        std::string Description, Number;
        std::string GameText, NumberText;
        Integer Game, DrawNumber;
    } cases[] = {
        {"Vindra 3, lördag", "4711", " 3", "4711", 3, 4711},
        {"Vindra 10, söndag", "123456", " 10", "123456", 10, 123456},
        {"Vindra10", "12345", "10", "12345", 10, 12345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Description);
        FixtureDraw draw = NumberedDraw(2, c.Number);
        draw.Description = c.Description;
        const auto entries = CutDrawList(DrawListJson({draw}));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].GameNumberText, c.GameText);
        EXPECT_EQ(entries[0].NumberText, c.NumberText);
        // ReadDrawChoice must accept the blank left at the front of the game text.
        const auto choice = ReadDrawChoice(entries[0]);
        ASSERT_TRUE(choice.Choice) << choice.Error;
        EXPECT_EQ(choice.Choice->GameNumber, c.Game);
        EXPECT_EQ(choice.Choice->DrawNumber, c.DrawNumber);
    }
}

TEST(DrawList, MatchesBeyondTwoNeedTheirEventAndTheirDistribution) {
    struct Case {
        // The match count stops at the first match that lacks its event or its distribution. With
        // four events and three distributions it is 3. A third event without its distribution
        // leaves 2.
        int Events, WithDistribution, MatchCount;
    } cases[] = {
        {2, 4, 2},             // two events only
        {3, 4, 3},             // four "description" texts and a third distribution
        {3, 2, 2},             // four "description" texts, no third distribution
        {4, 4, 4}, {4, 3, 3},  // the fourth event without its distribution
        {4, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Events << " events, " << c.WithDistribution << " distributions");
        FixtureDraw draw = NumberedDraw(c.Events);
        draw.MatchesWithDistribution = c.WithDistribution;
        const auto entries = CutDrawList(DrawListJson({draw}));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].MatchCount, c.MatchCount);
        // Trimming the fixture to the expected count makes ExpectMatchesOf demand empty texts for
        // the matches that were not taken.
        draw.Matches.resize(static_cast<std::size_t>(c.MatchCount));
        ExpectMatchesOf(entries[0], draw);
    }
}

TEST(DrawList, ShortGarbledOrPrettyPrintedAnswersCutWithoutFailing) {
    const std::string answer = DrawListJson({NumberedDraw(4), NumberedDraw(3)});
    // Every seventh prefix of the answer is cut, from empty to whole. None may yield more than the
    // two draws, or a match count outside 2 to 4.
    for (std::size_t n = 0; n <= answer.size(); n += 7) {
        const auto entries = CutDrawList(answer.substr(0, n));
        EXPECT_LE(entries.size(), 2u);
        for (const DrawEntry& e : entries) {
            EXPECT_GE(e.MatchCount, 2);
            EXPECT_LE(e.MatchCount, 4);
        }
    }
    EXPECT_EQ(CutDrawList("betIndex").size(), 1u);
    // There is one entry per betIndex marker even when only one drawNumber follows, so the entries
    // come from the markers alone.
    EXPECT_EQ(CutDrawList("betIndexbetIndexbetIndex\"drawNumber\":").size(), 3u);

    // Pretty-printed: a blank after every colon. The offsets then miss most
    // texts, but the digit runs of the numbers are still read whole.
    const auto pretty = CutDrawList(DrawListJson({NumberedDraw(4, "123456", 10)}, true));
    ASSERT_EQ(pretty.size(), 1u);
    // The blank after the colon becomes the first character of the number text.
    EXPECT_EQ(pretty[0].NumberText, " 123456");
    EXPECT_EQ(pretty[0].GameNumberText, " 10");
    EXPECT_EQ(pretty[0].MatchName[1], "");
}

TEST(DrawList, MatchNamesAndShownTextsHoldNoControlCharacters) {
    FixtureDraw draw = NumberedDraw(2);
    // Carriage return, line feed, tab and byte 1 are removed rather than replaced by blanks, while
    // the two-byte ö stays.
    draw.Matches[0].Name = "Malmö\r\nFF - AIK\t";
    draw.Sport =
        "Fot\x01"
        "boll";
    const auto entries = CutDrawList(DrawListJson({draw}));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].MatchName[1], "MalmöFF - AIK");
    EXPECT_EQ(entries[0].Sport, "Fotboll");
}

TEST(DrawChoice, EveryValueIsCheckedBeforeTheChoiceIsMade) {
    const auto entries = CutDrawList(DrawListJson({NumberedDraw(4, "12345", 3)}));
    ASSERT_EQ(entries.size(), 1u);
    const DrawEntry& good = entries[0];
    // The untouched entry is accepted. Its distribution texts become row 2m-1 (home) and row 2m
    // (away) of match m, indexed by goals.
    const auto choice = ReadDrawChoice(good);
    ASSERT_TRUE(choice.Choice);
    const auto& fixture = NumberedDraw(4);
    for (int m = 1; m <= MaxMatches; ++m)
        for (int g = 0; g <= GoalF; ++g) {
            EXPECT_EQ(choice.Choice->Distribution[2 * m - 1][g], std::stoi(fixture.Matches[m - 1].Home[g]));
            EXPECT_EQ(choice.Choice->Distribution[2 * m][g], std::stoi(fixture.Matches[m - 1].Away[g]));
        }

    // Accepted values are whole numbers from 0 to 100, and an empty text reads as 0. Game numbers
    // must lie from 1 to 10. The draw number must be present, and an eleven-digit one is refused.
    struct Case {
        const char* What;
        std::string Game, Number;
        int Index;  // a distribution text to replace, -1 for none
        std::string Text;
        bool Accepted;
    } cases[] = {
        {"empty text reads 0", " 3", "12345", 5, "", true},
        {"text 100", " 3", "12345", 5, "100", true},
        {"text 12.5", " 3", "12345", 5, "12.5", false},
        {"text 101", " 3", "12345", 87, "101", false},
        {"text -1", " 3", "12345", 0, "-1", false},
        {"text with a name", " 3", "12345", 40, "Malmö", false},
        {"game 0", " 0", "12345", -1, "", false},
        {"game 11", " 11", "12345", -1, "", false},
        {"game missing", " ", "12345", -1, "", false},
        {"draw number missing", " 3", "", -1, "", false},
        {"draw number too large", " 3", "99999999999", -1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case starts from a copy of the accepted entry, so only the one value it sets is
        // changed.
        DrawEntry e = good;
        e.GameNumberText = c.Game;
        e.NumberText = c.Number;
        if (c.Index >= 0) e.DistributionTexts[c.Index] = c.Text;
        const auto r = ReadDrawChoice(e);
        EXPECT_EQ(r.Choice.has_value(), c.Accepted);
        // A refusal always carries a message, and an acceptance never does.
        EXPECT_EQ(r.Error.empty(), c.Accepted);
        if (c.Accepted && c.Index >= 0) {
            // Each match has 22 texts, two per goal. For example, text index 5 gives m 1, g 2 and
            // s 1: the away team of match 1 at two goals, read from Distribution[2][2].
            const int m = c.Index / 22 + 1, g = (c.Index % 22) / 2, s = c.Index % 2;
            EXPECT_EQ(r.Choice->Distribution[2 * m - 1 + s][g], c.Text.empty() ? 0 : std::stoi(c.Text));
        }
    }
}

}  // namespace
}  // namespace vindra
