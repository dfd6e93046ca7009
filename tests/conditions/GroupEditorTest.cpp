// The group-condition window "Markeringar": the rows "Beräkna rader" keeps,
// the main window's CBMarkering following the counts, and the redraw.
#include <functional>

#include "conditions/EditorFixture.h"
#include "conditions/Gvillkor.h"
#include "coordination/EngineResults.h"

using namespace vindra;
using namespace vindra::test;

namespace {

// E() returns the group-condition window held by the context that SetUp filled.
struct GroupEditor : EditorTest {
    TGruppvillkor& E() { return *Ctx.Gruppvillkor; }
};

// Worked counts over 14641 rows: a home win has 55 of the 121 results of match 1, times 121 for
// match 2. "Some match 0-0" keeps 121 + 121 rows minus the one counted twice. Forbidding count 1
// of draws keeps both draws (11 x 11) or neither (110 x 110).
TEST_F(GroupEditor, BeraknaRaderKeepsTheRowsTheGroupAllows) {
    const struct {
        const char* What;
        std::vector<const char*> Cells;
        int Rows;  // counted by hand over 11^4 rows
    } cases[] = {
        {"match 1 a home win", {"LMarkm11", "LAntalm0"}, 55 * 121},
        {"some match 0-0", {"LM1M0", "LM2M0", "LAntalmal0"}, 121 + 121 - 1},
        {"both or neither match a draw", {"LMS10", "LMS20", "LAntalmalsk1"}, 11 * 11 + 110 * 110},
        {"marks alone reject nothing", {"LMarkm1x", "LM2M20", "LMS210"}, 14641},
    };
    MarkTwoFullMatches();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Open(E());
        for (const char* cell : c.Cells) Click(E(), cell);
        Click(E().Button13);
        EXPECT_EQ(Model->RowCount, c.Rows);
        // Clicking the same cells again undoes them, so each case starts from a clear window.
        for (const char* cell : c.Cells) Click(E(), cell);  // undone for the next case
    }
}

TEST_F(GroupEditor, TheSwitchFollowsTheCountsOfTheLiveMatches) {
    Open(E());
    CheckBox* sw = W->CBMarkering;
    for (const char* mark : {"LMarkm21", "LM3M7", "LMS45"}) Click(E(), mark);
    // Marks alone leave the main window's switch unticked and disabled; only a forbidden count
    // turns it on.
    EXPECT_FALSE(sw->isChecked());
    EXPECT_FALSE(sw->isEnabled());

    // Rows are faked so the check below sees them discarded by the count click.
    PretendRows();
    Click(E(), "LAntalm0");
    EXPECT_EQ(Model->GroupSignCountAllowed[0], 0);
    EXPECT_EQ(E().LAntalm[0]->Color(), colors::Red);
    EXPECT_TRUE(sw->isChecked());
    EXPECT_TRUE(sw->isEnabled());
    EXPECT_EQ(Model->RowCount, 0);

    // The player unticks it; a mark leaves it so, a count click ticks it again.
    Click(sw);
    ASSERT_FALSE(sw->isChecked());
    Click(E(), "LM1M3");
    EXPECT_FALSE(sw->isChecked());
    Click(E(), "LAntalmal2");
    EXPECT_TRUE(sw->isChecked());

    // Allowing the last forbidden counts again unticks the switch and disables it.
    Click(E(), "LAntalmal2");
    Click(E(), "LAntalm0");
    EXPECT_FALSE(sw->isChecked());
    EXPECT_FALSE(sw->isEnabled());
}

TEST_F(GroupEditor, CountsAboveTheLiveMatchesAreIgnored) {
    const struct {
        int Matches;
        int Count;
        bool InUse;
    } cases[] = {{2, 3, false}, {2, 4, false}, {3, 4, false}, {3, 3, true}, {4, 4, true}, {2, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Matches << " matches, count " << c.Count);
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, c.Matches));
        Model->GroupGoalDiffCountAllowed.Fill(1);
        // A count above the number of live matches can never be reached, so with 2 matches
        // forbidding count 3 or 4 leaves the switch off and its cell disabled.
        Model->GroupGoalDiffCountAllowed[c.Count] = 0;  // as a file may give it
        E().UpdateGroupConditionsBox();
        EXPECT_EQ(W->CBMarkering->isChecked(), c.InUse);
        EXPECT_EQ(W->CBMarkering->isEnabled(), c.InUse);
        EXPECT_EQ(E().LAntalmalsk[c.Count]->isEnabled(), c.Count <= c.Matches);
    }
}

TEST_F(GroupEditor, TheRedrawShowsEveryValueAndAClickStartsFromIt) {
    Model->GroupGoalSumMarks[2][20] = 1;
    // A mark of 2 shows like a mark of 1, and an allowed-count entry of 5 shows red like 0.
    Model->GroupGoalDiffMarks[4][10] = 2;  // values only a file can give
    Model->GroupSignCountAllowed[1] = 0;
    Model->GroupGoalSumCountAllowed[4] = 5;
    E().ShowGroupConditions();
    EXPECT_EQ(E().LMM[2][20]->Color(), colors::Aqua);
    EXPECT_EQ(E().LMS[4][10]->Color(), colors::Aqua);
    EXPECT_EQ(E().LMM[2][19]->Color(), colors::White);
    EXPECT_EQ(E().LAntalm[1]->Color(), colors::Red);
    EXPECT_EQ(E().LAntalmal[4]->Color(), colors::Red);
    EXPECT_EQ(E().LAntalmal[3]->Color(), colors::Lime);
    EXPECT_FALSE(W->CBMarkering->isChecked()) << "the redraw leaves the switch alone";

    Open(E());
    Click(E(), "LMS410");
    Click(E(), "LAntalmal4");
    EXPECT_EQ(Model->GroupGoalDiffMarks[4][10], 0);
    EXPECT_EQ(E().LMS[4][10]->Color(), colors::White);
    // The click starts from the red shown and allows the count, storing 1 rather than toggling 5.
    EXPECT_EQ(Model->GroupGoalSumCountAllowed[4], 1);
    EXPECT_EQ(E().LAntalmal[4]->Color(), colors::Lime);
}

TEST_F(GroupEditor, OpensBelowTheMainWindowsCornerAndClosesByItsCloseBox) {
    MoveMainWindow(QPoint(30, 20));
    Click(W->Button32);
    // The frame lands at the main window's frame corner plus 472, 253, the same offset the
    // placement test uses for this editor.
    EXPECT_TRUE(FrameLiesAt(E(), *W, QPoint(472, 253)));
    EXPECT_TRUE(E().windowFlags() & Qt::WindowCloseButtonHint);
    E().close();
    EXPECT_FALSE(E().isVisible());
}

}  // namespace
