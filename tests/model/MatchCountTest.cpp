/*
 * Tests SetMatchCount and its two- to four-match shortcuts through RecordingHost's wrappers. These
 * record the maxima written, the rows discarded, the recomputed system size and the new layout. A
 * switch to a different count overwrites the typed maxima, while a switch to the same count keeps
 * them. Every accepted call still resets the rows and lays out again, and an unsupported count is
 * refused.
 */
#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "model/RowEngine.h"

namespace vindra {
namespace {

using testing::RecordingHost;

TEST(MatchCount, SwitchingSetsTheMaximaOnlyWhenTheCountChanges) {
    struct SwitchCase {
        int From, To;
        bool Changes;
        int Total, Side;  // maxima afterwards
    };
    // Before each switch the player has typed 33 / 17 / 17 as maxima and 50 as
    // the total minimum.
    const SwitchCase cases[] = {
        {4, 2, true, 40, 20}, {4, 3, true, 60, 30}, {2, 4, true, 80, 40}, {3, 3, false, 33, 17}, {4, 4, false, 33, 17},
    };
    auto model = CreateModel();
    for (const SwitchCase& c : cases) {
        InitializeVariables(*model);
        SystemModel& m = *model;
        m.MatchCount = static_cast<Byte>(c.From);
        m.TotalGoalsMax = 33, m.HomeGoalsMax = 17, m.AwayGoalsMax = 17;
        m.TotalGoalsMin = 50;
        // Marking two goals for every team makes the size depend only on how many teams are in
        // play.
        for (int t = 1; t <= TeamCount; ++t) m.GoalMarks[t][0] = m.GoalMarks[t][1] = LetterA;
        m.RowCount = 12;
        m.FullSystemSize = 1;
        RecordingHost host;
        SetMatchCount(m, host, c.To);

        EXPECT_EQ(m.MatchCount, c.To);
        EXPECT_EQ(m.TotalGoalsMax, c.Total) << c.From << "->" << c.To;
        EXPECT_EQ(m.HomeGoalsMax, c.Side) << c.From << "->" << c.To;
        EXPECT_EQ(m.AwayGoalsMax, c.Side) << c.From << "->" << c.To;
        EXPECT_EQ(m.TotalGoalsMin, 50);
        if (c.Changes)
            EXPECT_EQ(host.MaxLimits, (std::vector<std::array<int, 3>>{{c.Total, c.Side, c.Side}}));
        else
            EXPECT_TRUE(host.MaxLimits.empty());
        // Every call resets the rows and recomputes the size for the new count.
        EXPECT_EQ(m.RowCount, 0);
        EXPECT_EQ(host.DerivedClears, 1);
        // Each team in play has two choices and there are two teams per match. So 4 matches give
        // 2^8 = 256 and 2 matches give 16.
        EXPECT_EQ(m.FullSystemSize, 1 << (2 * c.To));
        EXPECT_EQ(host.Layouts, std::vector<int>{c.To});
    }
}

TEST(MatchCount, NamedSwitchesAndAnUnknownCount) {
    auto model = CreateModel();
    SystemModel& m = *model;
    RecordingHost host;
    SetTwoMatches(m, host);
    EXPECT_EQ(m.MatchCount, 2);
    SetThreeMatches(m, host);
    EXPECT_EQ(m.MatchCount, 3);
    SetFourMatches(m, host);
    EXPECT_EQ(m.MatchCount, 4);
    // Five matches are refused. The count stays 4 and the wrapper records no layout for the call.
    SetMatchCount(m, host, 5);
    EXPECT_EQ(m.MatchCount, 4);
    EXPECT_EQ(host.Layouts, (std::vector<int>{2, 3, 4}));
}

}  // namespace
}  // namespace vindra
