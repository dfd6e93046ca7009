// The goal grid and the quick conditions of the main window, driven through
// their controls: letters through shapes, labels, range toggles and goal
// cells; allowed and forbidden values through labels and range squares; the
// "aktiv" switches.
#include <QSignalSpy>

#include "context/Palette.h"
#include "mainwindow/MainWindowFixture.h"
#include "support/Patience.h"

using namespace vindra;
using vindra::test::MainWindowTest;

namespace {

QString N(int n) { return QString::number(n); }

class GoalGridTest : public MainWindowTest {
protected:
    // What the window shows for one goal: the letter whose shape is
    // coloured and whose label is shown (0 none), checked against the cell.
    int ShownLetter(int t, int g) {
        int shown = 0;
        for (int k = 1; k <= 4; ++k) {
            const bool coloured = W->S[t][g][k]->Brush() == LetterColor(k);
            const bool labelShown = !W->L[t][g][k]->isHidden();
            EXPECT_EQ(coloured, labelShown) << "team " << t << " goal " << g << " letter " << k;
            EXPECT_TRUE(coloured || W->S[t][g][k]->Brush() == colors::White);
            if (coloured) shown = k;
        }
        EXPECT_EQ(W->K[t][g]->Color(), LetterColor(shown)) << "team " << t << " goal " << g;
        EXPECT_EQ(Model->GoalMarks[t][g], shown) << "team " << t << " goal " << g;
        return shown;
    }
    void Toggle(const QString& range) { Shp(range)->Press(MouseButton::Right); }
};

TEST_F(GoalGridTest, LetterPositionsAndTheirLabelsToggleOneLetter) {
    PretendRows();
    Shp("S131")->Press();  // A on goal 3
    EXPECT_EQ(ShownLetter(1, 3), LetterA);
    EXPECT_EQ(Model->RowCount, 0);
    EXPECT_EQ(Model->FullSystemSize, 0);  // the other teams have no mark yet

    Shp("S132")->Press(MouseButton::Middle);  // B replaces A
    EXPECT_EQ(ShownLetter(1, 3), LetterB);

    Lbl("L132")->Press(MouseButton::Right);  // the shown label takes it off
    EXPECT_EQ(ShownLetter(1, 3), NoLetter);

    Shp("S8104")->Press();  // D on team 8, goal F
    EXPECT_EQ(ShownLetter(8, 10), LetterD);
    Shp("S8104")->Press();
    EXPECT_EQ(ShownLetter(8, 10), NoLetter);

    for (int t = 1; t <= TeamCount; ++t) Mark(t, 0, 1);
    Mark(4, 5, 3);
    EXPECT_EQ(W->LRam->Caption(), "2 rader");
}

TEST_F(GoalGridTest, GoalCellStepsThroughTheLettersAndBackToNone) {
    for (int expected : {LetterA, LetterB, LetterC, LetterD, NoLetter}) {
        Lbl("K210")->Click();
        EXPECT_EQ(ShownLetter(2, 10), expected);
    }
    // Letter positions and the goal cell share one state: after B is pressed
    // on a goal that had A, the cell goes on to C.
    Lbl("K20")->Click();
    Mark(2, 0, 2);
    Lbl("K20")->Click();
    EXPECT_EQ(ShownLetter(2, 0), LetterC);
}

TEST_F(GoalGridTest, RangeTogglesPutOnOrTakeOffOneLetter) {
    // Team 1: A on goals 0 and 1, B on goal 2.
    Mark(1, 0, 1);
    Mark(1, 1, 1);
    Mark(1, 2, 2);
    Toggle("L1A5");  // some goal 0-5 carries A: A comes off
    for (int g : {0, 1}) EXPECT_EQ(ShownLetter(1, g), NoLetter);
    EXPECT_EQ(ShownLetter(1, 2), LetterB);
    Toggle("L1A5");  // none carries A: A goes on every free goal 0-5
    for (int g = 0; g <= GoalF; ++g)
        EXPECT_EQ(ShownLetter(1, g), g == 2 ? LetterB : (g <= 5 ? LetterA : NoLetter)) << g;

    Toggle("L3D10");  // 0-F on an empty team
    for (int g = 0; g <= GoalF; ++g) EXPECT_EQ(ShownLetter(3, g), LetterD);
    PretendRows();
    Toggle("L3D10");
    for (int g = 0; g <= GoalF; ++g) EXPECT_EQ(ShownLetter(3, g), NoLetter);
    EXPECT_EQ(Model->RowCount, 0);
}

TEST_F(GoalGridTest, TeamsOutOfPlayAreInert) {
    for (int matches : {2, 3}) {
        UseMatches(matches);
        PretendRows();
        const int firstOut = 2 * matches + 1;
        for (int t = firstOut; t <= 8; ++t) {
            Lbl("K" + N(t) + "4")->Click();    // visible and clickable, but does nothing
            Shp("S" + N(t) + "41")->Press();   // hidden: takes no press
            Shp("L" + N(t) + "B10")->Press();  // hidden range toggle
            EXPECT_TRUE(W->S[t][4][1]->isHidden());
            EXPECT_FALSE(W->K[t][4]->isHidden());
            for (int g = 0; g <= GoalF; ++g) EXPECT_EQ(ShownLetter(t, g), NoLetter);
        }
        EXPECT_EQ(Model->RowCount, 5) << matches;  // the rows stay
        // The last team in play still acts.
        Lbl("K" + N(firstOut - 1) + "4")->Click();
        EXPECT_EQ(ShownLetter(firstOut - 1, 4), LetterA);
        EXPECT_EQ(Model->RowCount, 0);
        Lbl("L" + N(firstOut - 1) + "41")->Press();
    }
}

TEST_F(MainWindowTest, QuickConditionLabelsSwitchTheirEntry) {
    struct Case {
        const char* Label;
        std::function<int(SystemModel&)> Entry;
    };
    const Case cases[] = {
        {"LM11", [](SystemModel& m) { return m.MatchSignAllowed[1][1]; }},
        {"LM2x", [](SystemModel& m) { return m.MatchSignAllowed[2][2]; }},
        {"LM42", [](SystemModel& m) { return m.MatchSignAllowed[4][3]; }},
        {"LM1M0", [](SystemModel& m) { return m.MatchGoalsAllowed[1][0]; }},
        {"LM3M20", [](SystemModel& m) { return m.MatchGoalsAllowed[3][20]; }},
        {"LMS20", [](SystemModel& m) { return m.MatchDiffAllowed[2][0]; }},
        {"LMS410", [](SystemModel& m) { return m.MatchDiffAllowed[4][10]; }},
        {"SA0", [](SystemModel& m) { return m.LetterCountAllowed[1][0]; }},
        {"SC4", [](SystemModel& m) { return m.LetterCountAllowed[3][4]; }},
        {"SD8", [](SystemModel& m) { return m.LetterCountAllowed[4][8]; }},
        {"LHemmav4", [](SystemModel& m) { return m.SignCountAllowed[1][4]; }},
        {"LOavg0", [](SystemModel& m) { return m.SignCountAllowed[2][0]; }},
        {"LBortav2", [](SystemModel& m) { return m.SignCountAllowed[3][2]; }},
    };
    for (const Case& c : cases) {
        Label* l = Lbl(c.Label);
        for (int expected : {0, 1}) {
            PretendRows();
            l->Click();
            EXPECT_EQ(c.Entry(*Model), expected) << c.Label;
            EXPECT_EQ(l->Color(), expected ? colors::Lime : colors::Red) << c.Label;
            EXPECT_EQ(Model->RowCount, 0) << c.Label;
        }
    }
}

TEST_F(MainWindowTest, RangeSquaresSetAWholeRangeOfOneMatch) {
    struct Case {
        const char* Square;
        int Match;
        bool Sums;  // goal sums, else differences
        int From, To;
        int Value;
    };
    // Every square of the main window: per match the goal sums 0-10 and
    // 11-20 and the differences 0-F, each with a red (forbid) and a lime
    // (allow) square.
    const Case cases[] = {
        {"Shape5", 1, true, 0, 10, 0},    {"Shape6", 1, true, 0, 10, 1},    {"Shape277", 1, true, 11, 20, 0},
        {"Shape278", 1, true, 11, 20, 1}, {"Shape279", 1, false, 0, 10, 0}, {"Shape280", 1, false, 0, 10, 1},
        {"Shape7", 2, true, 0, 10, 0},    {"Shape8", 2, true, 0, 10, 1},    {"Shape281", 2, true, 11, 20, 0},
        {"Shape282", 2, true, 11, 20, 1}, {"Shape287", 2, false, 0, 10, 0}, {"Shape288", 2, false, 0, 10, 1},
        {"Shape9", 3, true, 0, 10, 0},    {"Shape10", 3, true, 0, 10, 1},   {"Shape285", 3, true, 11, 20, 0},
        {"Shape286", 3, true, 11, 20, 1}, {"Shape283", 3, false, 0, 10, 0}, {"Shape284", 3, false, 0, 10, 1},
        {"Shape154", 4, true, 0, 10, 0},  {"Shape155", 4, true, 0, 10, 1},  {"Shape147", 4, true, 11, 20, 0},
        {"Shape148", 4, true, 11, 20, 1}, {"Shape145", 4, false, 0, 10, 0}, {"Shape146", 4, false, 0, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Square);
        // Every entry of every match starts at the opposite of what the
        // square sets, so both the range and what lies outside it show.
        const int other = 1 - c.Value;
        for (int m = 1; m <= MaxMatches; ++m) {
            for (int n = 0; n <= 20; ++n) Model->MatchGoalsAllowed[m][n] = other;
            for (int n = 0; n <= 10; ++n) Model->MatchDiffAllowed[m][n] = other;
        }
        W->ShowQuickConditions();
        PretendRows();

        Shp(c.Square)->Press(MouseButton::Right);

        for (int m = 1; m <= MaxMatches; ++m) {
            for (int sums = 0; sums <= 1; ++sums) {
                for (int n = 0; n <= (sums ? 20 : 10); ++n) {
                    const int entry = sums ? Model->MatchGoalsAllowed[m][n] : Model->MatchDiffAllowed[m][n];
                    Label* l = sums ? W->LMGoals[m][n] : W->LMS[m][n];
                    const bool inRange = m == c.Match && bool(sums) == c.Sums && n >= c.From && n <= c.To;
                    const int expected = inRange ? c.Value : other;
                    EXPECT_EQ(entry, expected) << "match " << m << (sums ? " sum " : " diff ") << n;
                    EXPECT_EQ(l->Color(), expected ? colors::Lime : colors::Red) << n;
                }
            }
        }
        EXPECT_EQ(Model->RowCount, 0);
    }
}

TEST_F(MainWindowTest, SwitchesRunTheirHandlerOnceWhenTheirTickChanges) {
    for (CheckBox* cb :
         {W->CBMarkering, W->CBMvlk, W->CBlagvlk, W->CBMalsk, W->CBADvlk, W->CBSperr, W->CBPoeng, W->CBNr}) {
        const std::string name = cb->objectName().toStdString();
        EXPECT_FALSE(cb->Checked()) << name;
        EXPECT_FALSE(cb->isEnabled()) << name;
        // Each tick change runs the handler once; the handler discards the rows.
        QSignalSpy changes(cb, &QCheckBox::toggled);
        PretendRows();
        cb->SetChecked(false);  // already shown: nothing runs
        EXPECT_EQ(changes.count(), 0) << name;
        EXPECT_EQ(Model->RowCount, 5) << name;
        cb->SetChecked(true);
        EXPECT_EQ(changes.count(), 1) << name;
        EXPECT_EQ(Model->RowCount, 0) << name;
        PretendRows();
        cb->SetChecked(true);
        EXPECT_EQ(changes.count(), 1) << name;
        EXPECT_EQ(Model->RowCount, 5) << name;
        cb->SetChecked(false);
        EXPECT_EQ(changes.count(), 2) << name;
        EXPECT_EQ(Model->RowCount, 0) << name;
    }
}

// The model holds every switch's tick, whether the program sets it or the
// player clicks it, and only that switch's.
TEST_F(MainWindowTest, EverySwitchTickReachesTheModelByCodeAndByClick) {
    struct SwitchCase {
        const char* Name;
        bool FilterSwitches::*Field;
    };
    const SwitchCase cases[] = {
        {"CBlagvlk", &FilterSwitches::Team},  {"CBMvlk", &FilterSwitches::Match},
        {"CBADvlk", &FilterSwitches::Letter}, {"CBSperr", &FilterSwitches::Result},
        {"CBPoeng", &FilterSwitches::Payout}, {"CBNr", &FilterSwitches::Digit},
        {"CBMalsk", &FilterSwitches::Goal},   {"CBMarkering", &FilterSwitches::Group},
    };
    ASSERT_TRUE(vindra::test::WaitUntilActive(*W));
    for (const SwitchCase& c : cases) {
        CheckBox* cb = Find<CheckBox>(c.Name);
        ASSERT_NE(cb, nullptr);
        cb->setEnabled(true);
        FilterSwitches only;
        only.*c.Field = true;

        cb->SetChecked(true);
        EXPECT_EQ(Model->Switches, only) << c.Name << " ticked by code";
        cb->SetChecked(false);
        EXPECT_EQ(Model->Switches, FilterSwitches{}) << c.Name << " unticked by code";
        QTest::mouseClick(cb, Qt::LeftButton);
        EXPECT_TRUE(cb->Checked()) << c.Name;
        EXPECT_EQ(Model->Switches, only) << c.Name << " ticked by a click";
        QTest::mouseClick(cb, Qt::LeftButton);
        EXPECT_EQ(Model->Switches, FilterSwitches{}) << c.Name << " unticked by a click";
    }
}

// A goal limit typed into its edit is in the model as typed, before the edit
// is left; the computation then takes it from there.
TEST_F(MainWindowTest, ATypedGoalLimitReachesTheModelAsTyped) {
    ASSERT_TRUE(vindra::test::WaitUntilActive(*W));
    Edit* edit = Ed("EMaxmalH");
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "7x");
    ASSERT_TRUE(Model->LimitTexts.has_value());
    EXPECT_EQ(*Model->LimitTexts, (GoalLimitTexts{"0", "80", "0", "7x", "0", "40"}));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ((*Model->LimitTexts)[3], "7");
    EXPECT_EQ(Model->HomeGoalsMax, 40);  // taken only when the edit is left or rows are computed
}

}  // namespace
