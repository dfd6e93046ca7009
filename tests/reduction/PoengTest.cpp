// The payout interval window driven as the player drives it: the switch
// CBPoeng on closing, every change resetting the rows, bounds beyond the
// range, "Beräkna raderna", the help window, the whole reset of the system,
// and a picture of the window.
#include <gtest/gtest.h>

#include <climits>

#include "ReductionWindowFixture.h"
#include "mainwindow/HelpWindows.h"

namespace vindra::test {
namespace {

// Opens the odds window P from the main window and enters bounds the way the player does: typed
// into the line edit, then left.
struct PoengWindow : ReductionWindowTest {
    void OpenOddsWindow() {
        ModalShown.clear();
        // Button11 shows P beside the main window; an empty ModalShown means no modal window was
        // shown on the way.
        Btn("Button11")->Click();
        ASSERT_TRUE(P->isVisible());
        ASSERT_TRUE(ModalShown.empty());  // beside the main window
    }
    // A bound typed as the player types it, then left.
    void TypeBound(SpinEdit* edit, const QString& text) {
        TypeInto(edit->LineEdit(), text);
        LeaveBound(edit);
    }
    void LeaveBound(SpinEdit* edit) {
        // Moving focus to Button14 makes a focused edit lose focus and be left that way. If the
        // edit had no focus, or kept it, Exit is called directly, so the bound is left in each
        // case.
        const bool hadFocus = edit->LineEdit()->hasFocus();
        P->Button14->setFocus();
        if (!hadFocus || edit->LineEdit()->hasFocus()) edit->Exit();
    }
};

TEST_F(PoengWindow, ClosingSetsThePayoutSwitchByWhetherTheIntervalIsInForce) {
    // The interval counts as in force when the lowest bound is above 0 or the highest is below
    // 10000000. Closing by "Tillbaka" (Button5) or by the close box checks and enables CBPoeng
    // accordingly. 20000000 is limited to 10000000 on leaving, so it sets no bound.
    const struct {
        const char *Lowest, *Highest;
        bool InForce;
        bool CloseBox;  // the close box instead of "Tillbaka"
    } cases[] = {
        {"0", "10000000", false, false}, {"1000", "10000000", true, false}, {"0", "10000000", false, true},
        {"0", "9999999", true, true},    {"0", "20000000", false, false},  // still no upper bound
    };
    // Before the window is first used, the switch is unchecked and disabled.
    EXPECT_FALSE(W->CBPoeng->Checked());
    EXPECT_FALSE(W->CBPoeng->isEnabled());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Lowest) + " " + c.Highest);
        OpenOddsWindow();
        TypeBound(P->Legstautd, c.Lowest);
        TypeBound(P->Hogstautd, c.Highest);
        if (c.CloseBox)
            P->close();
        else
            P->Button5->Click();
        EXPECT_FALSE(P->isVisible());
        EXPECT_EQ(W->CBPoeng->Checked(), c.InForce);
        EXPECT_EQ(W->CBPoeng->isEnabled(), c.InForce);
    }
}

TEST_F(PoengWindow, EveryChangeOfABoundResetsTheRows) {
    OpenOddsWindow();
    const std::function<void()> changes[] = {
        [this] { TypeInto(P->Legstautd->LineEdit(), "5"); },
        [this] { P->Hogstautd->StepDown(); },
        [this] { P->Legstautd->StepUp(); },
        [this] { QTest::keyClick(P->Hogstautd->LineEdit(), Qt::Key_Up); },
    };
    int n = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(++n);
        // The rows and the reduction and coupon flags are set again before each change, so each
        // change's reset is seen on its own. The four changes cover typing, both spin steps and
        // the Up key.
        PretendRows(40);
        Model->ReducedRowCount = 12;
        Model->RowsReduced = 1;
        Model->CouponsBuilt = 1;
        change();
        EXPECT_EQ(Model->RowCount, 0);
        EXPECT_EQ(Model->RowsReduced, 0);
        EXPECT_EQ(Model->CouponsBuilt, 0);
        EXPECT_TRUE(W->CBPoeng->Checked());
        EXPECT_FALSE(W->CBPoeng->isEnabled());  // enabled only on closing
    }
    EXPECT_EQ(Model->PayoutMin, 1005);      // 5, then up 1,000
    EXPECT_EQ(Model->PayoutMax, 10000000);  // down 1,000, then up again
}

TEST_F(PoengWindow, BoundsBeyondTheRangeStandWhileTypingAndAreLimitedOnLeaving) {
    OpenOddsWindow();
    const struct {
        const char* Typed;
        int WhileTyping, OnLeaving;
        const char* Shown;
    } cases[] = {
        {"20000000", 20000000, 10000000, "10000000"},
        {"99999999999", INT_MAX, 10000000, "10000000"},  // more than 32 bits hold
        {"123456789012345678901234567890", INT_MAX, 10000000, "10000000"},
        {"5000", 5000, 5000, "5000"},
        {"", 0, 0, ""},  // empty counts as 0 and stays empty
    };
    // While typing, the model holds the typed value, or INT_MAX when the number is larger than an
    // int. Leaving limits it to 10000000, and the edit then shows the limited text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        TypeInto(P->Hogstautd->LineEdit(), c.Typed);
        EXPECT_EQ(Model->PayoutMax, c.WhileTyping);
        LeaveBound(P->Hogstautd);
        EXPECT_EQ(Model->PayoutMax, c.OnLeaving);
        EXPECT_EQ(P->Hogstautd->Text(), c.Shown);
    }
}

TEST_F(PoengWindow, ComputeRowsWithoutADistributionGivesEveryGoalOnePercent) {
    UseMatches(2);
    for (int g = 0; g <= 4; ++g) Mark(1, g, 1);
    for (int g = 0; g <= 1; ++g) Mark(2, g, 1);
    Mark(3, 0, 1);
    Mark(4, 0, 1);
    // This entry is for an unmarked goal. After "Beräkna raderna" it keeps its 35, and every other
    // entry becomes 1.
    Model->PublicDistribution[1][7] = 35;  // a goal not marked
    OpenOddsWindow();

    // At one percent a goal, every row of two matches is estimated at
    // 0.65 x 10^8: a highest odds of 5,000,000 rejects them all.
    TypeBound(P->Hogstautd, "5000000");
    P->Button5->Click();
    // 5000000 is below the upper limit, so closing puts the interval in force before the rows are
    // computed.
    ASSERT_TRUE(W->CBPoeng->Checked());
    OpenOddsWindow();
    // No row passes the highest bound. RowCount stays 0, the message is shown and the window stays
    // open.
    P->Button14->Click();
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g)
            EXPECT_EQ(Model->PublicDistribution[t][g], t == 1 && g == 7 ? 35 : 1) << t << "/" << g;
    EXPECT_EQ(Model->RowCount, 0);
    EXPECT_EQ(Dialogs.Messages.back(), QString::fromUtf8("Ingen rad klarar dina krav och villkor."));
    EXPECT_EQ(W->K[1][0]->Caption(), "0");  // the goal cells are not rewritten
    EXPECT_TRUE(P->isVisible());

    TypeBound(P->Hogstautd, "10000000");
    // With no upper bound, every marked row passes: 5 x 2 x 1 x 1 = 10.
    P->Button14->Click();
    EXPECT_EQ(Model->RowCount, 10);
}

TEST_F(PoengWindow, InfoShowsTheOddsHelpBesideIt) {
    OpenOddsWindow();
    // Button16 shows the odds help as a window beside P, not as a modal one.
    P->Button16->Click();
    EXPECT_TRUE(Ctx.InfoUtdelning->isVisible());
    EXPECT_TRUE(ModalShown.empty());
    EXPECT_EQ(Ctx.InfoUtdelning->Caption(), QString::fromUtf8("Beräknat odds"));
}

TEST_F(PoengWindow, ResetSystemClearsTheReductionAndThePayoutInterval) {
    // A reduction is made and an interval is set, so that the reset below has both to clear.
    ComputeTenRows();
    OpenReductionWindow();
    R->Button4->Click();
    TypeInto(R->Edit1, "4");
    QTest::mouseClick(R->RBRakreduc, Qt::LeftButton);
    R->Button2->Click();
    ASSERT_EQ(Model->RowsReduced, 1);
    R->Button3->Click();
    OpenOddsWindow();
    TypeBound(P->Legstautd, "1000");
    TypeBound(P->Hogstautd, "5000000");
    P->Button5->Click();
    ASSERT_TRUE(W->CBPoeng->isEnabled());

    // The queued Yes answers the question that the reset (Button22) asks.
    Dialogs.Answers = {Reply::Yes};  // "Ska ranken raderas?"
    Btn("Button22")->Click();

    // After the reset, both bounds, both edits and the switch are as on a fresh start, and every
    // reduction table and cell is back to 0.
    EXPECT_EQ(Model->PayoutMin, 0);
    EXPECT_EQ(Model->PayoutMax, 10000000);
    EXPECT_EQ(P->Legstautd->Text(), "0");
    EXPECT_EQ(P->Hogstautd->Text(), "10000000");
    EXPECT_FALSE(W->CBPoeng->Checked());
    EXPECT_FALSE(W->CBPoeng->isEnabled());
    EXPECT_EQ(Model->ReducedRowCount, 0);
    EXPECT_EQ(Model->RowsReduced, 0);
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            ASSERT_EQ(Model->ReductionPoints[t][g], 0);
            ASSERT_EQ(Model->ReducedGoalFrequency[t][g], 0);
            ASSERT_EQ(Model->ReducedGoalPercent[t][g], 0);
            ASSERT_EQ(Cell(t, g)->Text(), "0");
            ASSERT_EQ(R->X[t][g]->Caption(), "0");
            ASSERT_FALSE(R->X[t][g]->Bold());
        }
    EXPECT_EQ(R->LKRader->Caption(), "0");
    EXPECT_EQ(R->LAntalRader->Caption(), "0");
}

TEST_F(PoengWindow, SavesAPictureOfTheWindow) {
    OpenOddsWindow();
    // Checks that the window's labels exist by name before a picture of it is saved as "Poengf".
    for (const char* name : {"Label102", "Label103", "Label99", "Label100", "Label101"})
        EXPECT_NE(P->findChild<Label*>(name), nullptr) << name;
    EXPECT_EQ(P->Button14->text(), QString::fromUtf8("Beräkna raderna"));
    SavePicture(P, "Poengf");
}

}  // namespace
}  // namespace vindra::test
