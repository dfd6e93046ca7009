// The letter-group editor "Villkor på ABCD" driven through its own controls:
// the rows that "Beräkna rader" keeps, letter captions that act as their
// cells and go with them, clicks that discard the rows and tick the main
// window's switch again, and the redraws of a reset or a load while hidden.
#include <functional>

#include "conditions/EditorFixture.h"
#include "conditions/VillkorAD.h"
#include "coordination/EngineResults.h"
#include "support/Pictures.h"

using namespace vindra;
using namespace vindra::test;

namespace {

struct LetterEditor : EditorTest {
    // The cases of the row table reach the main window and the model.
    using EditorTest::Model;
    using EditorTest::W;

    TADVillkor& E() { return *Ctx.ADVillkor; }

    void Mark(int team, int goal, int letter) {
        W->findChild<Shape*>(QString("S%1%2%3").arg(team).arg(goal).arg(letter))->Press();
    }
    // Every live team may score 0 (letter A) or 1 (letter B): 2^(2 x matches) rows.
    void MarkZeroAOneB(int matches) {
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, matches));
        for (int t = 1; t <= 2 * matches; ++t) {
            Mark(t, 0, LetterA);
            Mark(t, 1, LetterB);
        }
    }
};

struct LetterRowCase {
    const char* What;
    int Matches;
    std::function<void(LetterEditor&)> SetUp;
    int Rows;  // counted by hand
};
void PrintTo(const LetterRowCase& c, std::ostream* os) { *os << c.What; }

// Home teams 1, 3, 5, 7 with A picked in slot 1.
void PickAForHomeTeams(Form& e) {
    for (const char* c : {"L111", "L131", "L151", "L171"}) Click(e, c);
}

const LetterRowCase LetterRowCases[] = {
    {"the help example: some home team scores an A goal", 4,
     [](LetterEditor& t) {
         Click(t.E(), "CBAktiv1");
         PickAForHomeTeams(t.E());
         Click(t.E(), "LS10");
     },
     256 - 16},
    {"no letter picked and count 0 forbidden rejects every row", 4,
     [](LetterEditor& t) {
         Click(t.E(), "CBAktiv1");
         Click(t.E(), "LS10");
     },
     0},
    {"a team with A and B picked counts once (count 1 forbidden)", 4,
     [](LetterEditor& t) {
         Click(t.E(), "CBAktiv1");
         Click(t.E(), "L111");
         Click(t.E(), "L112");
         Click(t.E(), "L121");
         Click(t.E(), "LS11");  // n = 1 exactly when team 2 scores B
     },
     128},
    {"an inactive slot rejects nothing", 4,
     [](LetterEditor& t) {
         PickAForHomeTeams(t.E());
         Click(t.E(), "LS10");
     },
     256},
    {"with CBADvlk unticked no slot is tested", 4,
     [](LetterEditor& t) {
         Click(t.E(), "CBAktiv1");
         PickAForHomeTeams(t.E());
         Click(t.E(), "LS10");
         Click(t.W->CBADvlk);
     },
     256},
    {"slot 20 in block 5 at position 16", 4,
     [](LetterEditor& t) {
         t.E().ScrollBar1->SetPosition(16);
         Click(t.E(), "CBAktiv5");
         Click(t.E(), "L582");
         Click(t.E(), "LS51");  // team 8 must not score its B goal
     },
     128},
    {"two matches: picks and counts of teams 5 to 8 from a file change nothing", 2,
     [](LetterEditor& t) {
         Click(t.E(), "CBAktiv1");
         Click(t.E(), "L111");
         Click(t.E(), "LS10");  // team 1 must score its A goal
         SystemModel& m = *t.Model;
         for (int team = 5; team <= 8; ++team) m.LetterConditionMarks[1][team][LetterA] = 1;
         m.LetterConditionCounts[1][5] = 1;
         m.LetterConditionCounts[1][9] = 1;
     },
     8},
};

struct LetterRows : LetterEditor, ::testing::WithParamInterface<LetterRowCase> {};

TEST_P(LetterRows, BeraknaRaderKeepsTheRowsTheSlotsAllow) {
    const LetterRowCase& c = GetParam();
    MarkZeroAOneB(c.Matches);
    Open(E());
    c.SetUp(*this);
    Services.Dialogs.Clear();
    Click(E().Button13);
    EXPECT_EQ(Model->RowCount, c.Rows);
    if (c.Rows == 0) {
        EXPECT_EQ(Services.Dialogs.Messages,
                  std::vector<QString>{QString::fromUtf8("Ingen rad klarar dina krav och villkor.")});
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, LetterRows, ::testing::ValuesIn(LetterRowCases));

TEST_F(LetterEditor, TwoMatchesHideTheControlsOfTeams5To8) {
    ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 2));
    Open(E());
    for (int k = 1; k <= 5; ++k) {
        for (int t = 1; t <= TeamCount; ++t)
            for (int l = 1; l <= 4; ++l) EXPECT_EQ(E().L[k][t][l]->isVisible(), t <= 4) << k << t << l;
        for (int n = 0; n <= 8; ++n) EXPECT_EQ(E().LS[k][n]->isVisible(), n <= 4) << k << n;
    }
    // Headings stay in place.
    EXPECT_TRUE(Find<Label>(E(), "HeadM1_4")->isVisible());
}

TEST_F(LetterEditor, ACaptionClickIsItsCellsClickAndASecondUndoesIt) {
    Open(E());
    Label* cell = E().L[2][3][2];  // block 2, team 3, letter B
    Label* caption = Find<Label>(E(), "B232");
    EXPECT_FALSE(caption->isVisible());
    Click(cell);
    EXPECT_EQ(Model->LetterConditionMarks[2][3][2], 1);
    EXPECT_EQ(cell->Color(), colors::Yellow);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->Caption(), "B");

    // The caption covers the cell: the player's next click lands on it.
    Click(caption);
    EXPECT_EQ(Model->LetterConditionMarks[2][3][2], 0);
    EXPECT_EQ(cell->Color(), colors::White);
    EXPECT_FALSE(caption->isVisible());
}

TEST_F(LetterEditor, EveryClickDiscardsTheRowsAndTicksTheSwitchAgain) {
    Open(E());
    Click(E(), "CBAktiv1");
    ASSERT_TRUE(W->CBADvlk->isChecked());
    // A letter cell, the caption it then shows, and a count cell.
    for (const char* name : {"L144", "D144", "LS17"}) {
        SCOPED_TRACE(name);
        Click(W->CBADvlk);  // the player unticks the switch on the main window
        ASSERT_FALSE(W->CBADvlk->isChecked());
        PretendRows();
        Click(E(), name);
        EXPECT_EQ(Model->RowCount, 0);
        EXPECT_EQ(Model->RowsComputed, 0);
        EXPECT_TRUE(W->CBADvlk->isChecked());
        EXPECT_TRUE(W->CBADvlk->isEnabled());
        EXPECT_EQ(W->LNABCDVillkor->Caption(), "1");
    }
    EXPECT_EQ(Model->LetterConditionCounts[1][7], 1);
}

TEST_F(LetterEditor, CaptionsStayHiddenWithTheirCells) {
    Open(E());
    Click(E(), "L174");  // block 1, team 7, D
    Click(E(), "L253");  // block 2, team 5, C
    Label* d = Find<Label>(E(), "D174");
    Label* c = Find<Label>(E(), "C253");
    ASSERT_TRUE(d->isVisible() && c->isVisible());

    // A fetched result sets two matches without the switch that clears the
    // tables: the picks stay, their cells are hidden, and so are the captions.
    Model->MatchCount = 2;
    E().Activate();
    EXPECT_FALSE(E().L[1][7][4]->isVisible());
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(c->isVisible());
    // A redraw, a scroll there and back, and a load's redraw paint the picks
    // again; the captions still go with their hidden cells.
    E().ShowABCDConditions();
    E().ScrollBar1->SetPosition(2);
    EXPECT_FALSE(Find<Label>(E(), "C153")->isVisible()) << "slot 2 now in block 1";
    E().ShowFromFirstSlot();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(E().L[1][7][4]->Color(), colors::Silver);

    Model->MatchCount = 4;
    E().Activate();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(c->isVisible());
}

TEST_F(LetterEditor, ALoadShowsTheTablesWhileTheWindowIsHidden) {
    // A system file gives slots 1 and 7 active, picks and counts; the window
    // was never shown.
    Model->LetterConditionActive[1] = 1;
    Model->LetterConditionActive[7] = 1;
    Model->LetterConditionMarks[1][2][3] = 1;
    Model->LetterConditionCounts[1][8] = 1;
    E().ScrollBar1->SetPosition(4);
    E().ShowFromFirstSlot();
    EXPECT_EQ(E().ScrollBar1->Position(), 1);
    EXPECT_TRUE(E().CBAktiv[1]->isChecked());
    EXPECT_EQ(E().Lv[5]->Caption(), "Villkor 5");
    EXPECT_EQ(E().L[1][2][3]->Color(), colors::Aqua);
    EXPECT_TRUE(Find<Label>(E(), "C123")->isVisibleTo(&E()));
    EXPECT_FALSE(Find<Label>(E(), "A121")->isVisibleTo(&E()));
    EXPECT_EQ(E().LS[1][8]->Color(), colors::Red);
    // Slot 7 is out of sight: the count label still counts it.
    EXPECT_EQ(E().LAntalADvillkor->Caption(), "2 aktiva villkor");

    // The whole-system reset: tables zeroed, then the redraw.
    Model->LetterConditionActive.Fill(0);
    Model->LetterConditionMarks.Fill(0);
    Model->LetterConditionCounts.Fill(0);
    E().ShowFromFirstSlot();
    EXPECT_FALSE(E().CBAktiv[1]->isChecked());
    EXPECT_EQ(E().L[1][2][3]->Color(), colors::White);
    EXPECT_FALSE(Find<Label>(E(), "C123")->isVisibleTo(&E()));
    EXPECT_EQ(E().LS[1][8]->Color(), colors::Lime);
    EXPECT_EQ(E().LAntalADvillkor->Caption(), "0 aktiva villkor");
}

TEST_F(LetterEditor, PicturesForFourAndTwoMatches) {
    for (int matches : {4, 2}) {
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, matches));
        Open(E());
        if (matches == 4) {
            Click(E(), "CBAktiv1");
            PickAForHomeTeams(E());
            Click(E(), "L222");
            Click(E(), "L243");
            Click(E(), "L384");
            Click(E(), "LS10");
            Click(E(), "LS37");
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(E().grab().save(PicturePath(QString("ADVillkor-%1.png").arg(matches))));
        E().CloseForm();
    }
}

}  // namespace
