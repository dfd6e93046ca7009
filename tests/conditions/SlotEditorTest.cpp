// What the team, match and goal editors share: twenty slots shown five at a
// time under the scroll bar, the "aktiv" boxes, the count of active slots on
// the editor and on the main window, and the rows a redraw discards.
#include <algorithm>

#include "conditions/EditorFixture.h"
#include "conditions/Lagvillkor.h"
#include "conditions/Malvillkor.h"
#include "conditions/Matchvlk.h"

using namespace vindra;
using namespace vindra::test;

namespace {

struct SlotEditorCase {
    const char* Editor;
    Form* (*Window)(AppContext&);
    void (*Show)(AppContext&);  // the editor's Show...Conditions
    const char* CountLabel;
    const char* Badge;
    const char* Switch;
    const char* Block5Cell;                  // a cell of block 5
    int (*Slot20Entry)(const SystemModel&);  // the entry that cell writes at position 16
    Table<Integer, 1, 20>& (*Active)(SystemModel&);
};
void PrintTo(const SlotEditorCase& c, std::ostream* os) { *os << c.Editor; }

const SlotEditorCase Editors[] = {
    {"team", [](AppContext& c) -> Form* { return c.LagvillkorF; },
     [](AppContext& c) { c.LagvillkorF->ShowTeamConditions(); }, "LAntallagvillkor", "LNLagvillkor", "CBlagvlk", "L58",
     [](const SystemModel& m) { return int{m.TeamConditionTeams[20][8]}; },
     [](SystemModel& m) -> Table<Integer, 1, 20>& { return m.TeamConditionActive; }},
    {"match", [](AppContext& c) -> Form* { return c.MatchvillkorF; },
     [](AppContext& c) { c.MatchvillkorF->ShowMatchConditions(); }, "Lantalmatchvillkor", "LNMatchvillkor", "CBMvlk",
     "Lms54", [](const SystemModel& m) { return int{m.MatchConditionDiffCounts[20][4]}; },
     [](SystemModel& m) -> Table<Integer, 1, 20>& { return m.MatchConditionActive; }},
    {"goal", [](AppContext& c) -> Form* { return c.MalvillkorF; },
     [](AppContext& c) { c.MalvillkorF->ShowGoalConditions(); }, "LAntalmalvillkor", "LNMalvillkor", "CBMalsk", "M5810",
     [](const SystemModel& m) { return int{m.GoalConditionMarks[20][8][10]}; },
     [](SystemModel& m) -> Table<Integer, 1, 20>& { return m.GoalConditionActive; }},
};

struct SlotEditors : EditorTest, ::testing::WithParamInterface<SlotEditorCase> {
    Form& E() { return *GetParam().Window(Ctx); }
    ScrollBar* Bar() { return Find<ScrollBar>(E(), "ScrollBar1"); }
    CheckBox* Box(int k) { return Find<CheckBox>(E(), QString("CBAktiv%1").arg(k)); }
    QString CountText() { return Find<Label>(E(), GetParam().CountLabel)->Caption(); }
    Label* Badge() { return Find<Label>(*W, GetParam().Badge); }
    CheckBox* Switch() { return Find<CheckBox>(*W, GetParam().Switch); }
    // A page step of the scroll bar, as the player's Page Down and Page Up do.
    void PageDown() { QTest::keyClick(Bar(), Qt::Key_PageDown); }
    void PageUp() { QTest::keyClick(Bar(), Qt::Key_PageUp); }
};

TEST_P(SlotEditors, TheLastPositionShowsSlots16To20) {
    Open(E());
    for (int i = 0; i < 3; ++i) PageDown();
    EXPECT_EQ(Bar()->Position(), 16);
    PageDown();
    EXPECT_EQ(Bar()->Position(), 16) << "the last position";
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(Find<Label>(E(), QString("LVillkor%1").arg(k))->Caption(), QString("Villkor %1").arg(15 + k));
    Click(E(), GetParam().Block5Cell);
    EXPECT_EQ(GetParam().Slot20Entry(*Model), 1);
    Click(Box(5));
    EXPECT_EQ(GetParam().Active(*Model)[20], 1);
    EXPECT_EQ(GetParam().Active(*Model)[5], 0);
}

TEST_P(SlotEditors, TheCountOfActiveSlotsShowsOnTheEditorAndTheMainWindow) {
    Open(E());
    EXPECT_EQ(CountText(), "0 aktiva villkor");
    Click(Box(1));
    EXPECT_EQ(CountText(), "1 aktivt villkor");
    EXPECT_TRUE(Badge()->isVisible());
    EXPECT_EQ(Badge()->Caption(), "1");
    EXPECT_TRUE(Switch()->isChecked());
    EXPECT_TRUE(Switch()->isEnabled());

    // Every slot: five boxes at each of the positions 1, 6, 11 and 16.
    for (int p = 0; p < 4; ++p) {
        for (int k = 1; k <= 5; ++k)
            if (!Box(k)->isChecked()) Click(Box(k));
        PageDown();
    }
    EXPECT_EQ(CountText(), "20 aktiva villkor");
    EXPECT_EQ(Badge()->Caption(), "20");
    EXPECT_EQ(*std::min_element(GetParam().Active(*Model).begin(), GetParam().Active(*Model).end()), 1);

    // The player unticks the switch on the main window; the next box click
    // that leaves a slot active ticks it again.
    Click(Switch());
    EXPECT_FALSE(Switch()->isChecked());
    Click(Box(5));
    EXPECT_EQ(CountText(), "19 aktiva villkor");
    EXPECT_TRUE(Switch()->isChecked());

    for (int p = 0; p < 4; ++p) {
        for (int k = 1; k <= 5; ++k)
            if (Box(k)->isChecked()) Click(Box(k));
        PageUp();
    }
    EXPECT_EQ(CountText(), "0 aktiva villkor");
    EXPECT_FALSE(Badge()->isVisible());
    EXPECT_FALSE(Switch()->isChecked());
    EXPECT_FALSE(Switch()->isEnabled());
}

TEST_P(SlotEditors, AScrollThatChangesAShownBoxDiscardsTheRowsAndOneThatChangesNothingKeepsThem) {
    Open(E());
    Click(Box(1));  // slot 1 active, slots 6 to 20 not
    PretendRows();
    PageDown();  // box 1 now shows slot 6: unticked
    EXPECT_FALSE(Box(1)->isChecked());
    EXPECT_EQ(Model->RowCount, 0);
    EXPECT_EQ(GetParam().Active(*Model)[1], 1) << "slot 1 keeps its flag";
    EXPECT_EQ(CountText(), "1 aktivt villkor");

    PretendRows();
    PageDown();  // slots 11 to 15 look like slots 6 to 10
    EXPECT_EQ(Model->RowCount, 5);
}

TEST_P(SlotEditors, TheCountLabelFollowsTheFlagsAfterAResetOrALoad) {
    Open(E());
    PageDown();
    Click(Box(2));  // slot 7
    PageUp();
    EXPECT_EQ(CountText(), "1 aktivt villkor");

    // The whole-system reset clears the flags and redraws at position 1,
    // where no shown box changes.
    GetParam().Active(*Model).Fill(0);
    GetParam().Show(Ctx);
    EXPECT_EQ(CountText(), "0 aktiva villkor");

    // A load sets two slots out of sight.
    GetParam().Active(*Model)[12] = 1;
    GetParam().Active(*Model)[20] = 1;
    GetParam().Active(*Model)[19] = 2;  // not exactly 1: not active
    GetParam().Show(Ctx);
    EXPECT_EQ(CountText(), "2 aktiva villkor");
}

INSTANTIATE_TEST_SUITE_P(Editors, SlotEditors, ::testing::ValuesIn(Editors),
                         [](const auto& p) { return std::string(p.param.Editor); });

}  // namespace
