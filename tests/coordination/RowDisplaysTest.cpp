// What the row engine and the main window have the other windows show:
// row-list counters, reduced distribution, check results, row counts, coupon and
// printout ranges, the part-system list and the group window per match count.
#include <gtest/gtest.h>

#include "app/AllWindows.h"
#include "conditions/Gvillkor.h"
#include "conditions/Lagvillkor.h"
#include "conditions/Malvillkor.h"
#include "conditions/Matchvlk.h"
#include "coordination/RowDisplays.h"
#include "operator/Delsyst.h"
#include "operator/Retta.h"
#include "printing/Fyllkupong.h"
#include "printing/Skriv.h"
#include "reduction/Poeng.h"
#include "reduction/Reduc.h"

using namespace vindra;

namespace {

// Each test reaches the windows through ctx and the row state through model, both taken from the
// suite's all member.
struct WindowServices : test::SharedWindowsSuite<WindowServices> {
    AppContext& ctx = all->Ctx;
    SystemModel& model = *all->Model;

    // These are the row-count labels of the three condition editors, where
    // ShowComputedRowCountInWindows writes a count and ResetRowDisplaysInWindows writes zero.
    std::vector<Label*> EditorRowCounts() const {
        return {ctx.LagvillkorF->LRadredov, ctx.MatchvillkorF->LRadredov, ctx.MalvillkorF->LRadredov};
    }
};

// The kept and removed counters are set to different values, so the test can show that each clear
// touches only its own counter.
TEST_F(WindowServices, RowListsOnlyResetTheirCounters) {
    // The odds window lists no rows: emptying a list resets its counter alone.
    model.KeptListCount = 3;
    model.RemovedListCount = 4;
    ClearKeptRowsGrid(ctx);
    EXPECT_EQ(model.KeptListCount, 0);
    EXPECT_EQ(model.RemovedListCount, 4);
    ClearRemovedRowsGrid(ctx);
    EXPECT_EQ(model.RemovedListCount, 0);
    // findChild returns nullptr when no child has the name, so each of these row-list controls
    // must be absent from the odds window.
    for (const char* gone : {"SG2", "SG3", "SG4", "Nrader", "NRadersg3", "CheckBoxRP", "CheckBoxRS"})
        EXPECT_EQ(ctx.Poengf->findChild<QWidget*>(gone), nullptr) << gone;
}

TEST_F(WindowServices, ReductionWindowReturnsToUnreduced) {
    TReducera& r = *ctx.Reducera;
    // Teams run from 1 to TeamCount and goals from 0 to GoalF, both ends included. Every cell is
    // given a non-zero, bold caption, so the reset's effect shows in each cell.
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            r.X[t][g]->SetCaption("57");
            r.X[t][g]->SetBold(true);
        }
    r.LKRader->SetCaption("120");
    r.Button1->setEnabled(true);

    ResetReductionWindow(ctx);
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            EXPECT_EQ(r.X[t][g]->Caption(), "0");
            EXPECT_FALSE(r.X[t][g]->Bold());
        }
    EXPECT_EQ(r.LKRader->Caption(), "0");
    EXPECT_FALSE(r.Button1->isEnabled());
    // The cell for team 8, goal 10 is the child named "X810", which ties the array indexes to the
    // object names.
    EXPECT_EQ(ctx.Reducera->findChild<Label*>("X810"), r.X[8][10]);
}

TEST_F(WindowServices, CheckResultsAreHiddenAndTheirRowsBlanked) {
    TRett& w = *ctx.Rett;
    const std::vector<QWidget*> outputs = {w.Lsvarsalternativ, w.Aktuelltodds, w.LSpelstopp,
                                           w.LVinst,           w.Knrknapp,     w.LVinstkupnr};
    for (QWidget* c : outputs) c->show();
    // The check window has ten result rows for each team, indexed from 1.
    for (int k = 1; k <= 10; ++k) {
        for (int t = 1; t <= TeamCount; ++t) {
            w.LR[k][t]->show();
            w.LR[k][t]->SetCaption("3");
        }
    }

    ClearCheckRows(ctx);  // blanks only
    EXPECT_EQ(w.findChild<Label*>("LR108")->Caption(), "");
    // The label that was blanked stays visible: ClearCheckRows changes captions only. Hiding is
    // left to HideCheckResults.
    EXPECT_FALSE(w.LR[1][1]->isHidden());

    HideCheckResults(ctx);
    for (QWidget* c : outputs) EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    for (int k = 1; k <= 10; ++k) {
        for (int t = 1; t <= TeamCount; ++t) {
            EXPECT_TRUE(w.LR[k][t]->isHidden());
            EXPECT_EQ(w.LR[k][t]->Caption(), "");
        }
    }
}

TEST_F(WindowServices, ComputedCountGoesToTheEditorsAndBecomesTheReductionTarget) {
    // Even a count of 1 reads "1 rader" in the editors. The reduction window shows the bare
    // number, puts it in Edit1 as the target, and copies it into the model's ReductionTarget.
    ShowComputedRowCountInWindows(ctx, 1);
    for (Label* l : EditorRowCounts()) EXPECT_EQ(l->Caption(), "1 rader");
    EXPECT_EQ(ctx.Reducera->LAntalRader->Caption(), "1");
    EXPECT_EQ(ctx.Reducera->Edit1->Text(), "1");
    EXPECT_EQ(model.ReductionTarget, 1);

    ShowComputedRowCountInWindows(ctx, 14641);
    EXPECT_EQ(ctx.LagvillkorF->LRadredov->Caption(), "14641 rader");
    EXPECT_EQ(model.ReductionTarget, 14641);

    // A target that is no number gives way to the target as it stands.
    ctx.Reducera->Edit1->SetText("12a");
    // The text "12a" does not parse, so Edit1 goes back to the current target, and ReductionTarget
    // keeps 14641.
    EXPECT_EQ(ctx.Reducera->Edit1->Text(), "14641");
    EXPECT_EQ(model.ReductionTarget, 14641);
}

TEST_F(WindowServices, ResetClearsCountsRangesButtonsAndThePartFileList) {
    for (Label* l : EditorRowCounts()) l->SetCaption("25 rader");
    ctx.Reducera->LAntalRader->SetCaption("25");
    TFyllikup& coupons = *ctx.Fyllikup;
    // Each control starts in the opposite of its reset state: the build button off, the view and
    // print buttons on, and the ranges away from 1.
    coupons.Kompknapp->setEnabled(false);
    coupons.Sekupknapp->setEnabled(true);
    coupons.Skrivknapp->setEnabled(true);
    coupons.Skrivfromkup->SetValue(3);
    coupons.Skrivtomkup->SetValue(7);
    ctx.Skriva->SEfran->SetValue(4);
    ctx.Skriva->SEtill->SetValue(9);
    TDelsystem& parts = *ctx.Delsystem;
    for (int n = 1; n <= 10; ++n)
        for (Label* l : {parts.LFR[n], parts.L[n], parts.LT[n], parts.LN[n]}) l->show();

    ResetRowDisplaysInWindows(ctx);
    // The coupons are built and viewed from the main window: the coupon-filling
    // window's own build and view buttons follow the state but are not shown.
    EXPECT_TRUE(coupons.Kompknapp->isHidden());
    EXPECT_TRUE(coupons.Sekupknapp->isHidden());
    for (Label* l : EditorRowCounts()) EXPECT_EQ(l->Caption(), "0 rader");
    EXPECT_EQ(ctx.Reducera->LAntalRader->Caption(), "0");
    // After the reset, building is possible again, but viewing and printing wait for new coupons.
    // Both printing ranges start at 1.
    EXPECT_TRUE(coupons.Kompknapp->isEnabled());
    EXPECT_FALSE(coupons.Sekupknapp->isEnabled());
    EXPECT_FALSE(coupons.Skrivknapp->isEnabled());
    EXPECT_EQ(coupons.Skrivfromkup->Value(), 1);
    EXPECT_EQ(coupons.Skrivtomkup->Value(), 1);
    EXPECT_EQ(ctx.Skriva->SEfran->Value(), 1);
    EXPECT_EQ(ctx.Skriva->SEtill->Value(), 1);
    for (const char* prefix : {"LFR", "L", "LT", "LN"})
        for (int n = 1; n <= 10; ++n) {
            // Names are the prefix followed by the row number, for example "LFR1" or "L10". The
            // ASSERT stops the test if any label is missing before isHidden is read.
            const QString name = QString("%1%2").arg(prefix).arg(n);
            auto* l = parts.findChild<Label*>(name);
            ASSERT_NE(l, nullptr) << name.toStdString();
            EXPECT_TRUE(l->isHidden()) << name.toStdString();
        }
}

TEST_F(WindowServices, GroupWindowShowsTheMatchesInPlayAndEnablesTheirCounts) {
    TGruppvillkor& g = *ctx.Gruppvillkor;
    // 4, then 2, then 3 matches: match 3's cells come back.
    for (int matches : {4, 2, 3, 4}) {
        SCOPED_TRACE(matches);
        ShowGroupWindowMatchCount(ctx, matches);
        for (int m = 1; m <= MaxMatches; ++m) {
            // A match is in play when its number is at most the current count. For example, with 2
            // matches, matches 3 and 4 must be hidden.
            const bool inPlay = m <= matches;
            // The first and last cell of each label family is sampled by name, for example "LM1M0"
            // and "LM1M20" for match 1.
            const std::pair<const char*, const char*> named[] = {{"LMarkm", "1"}, {"LMarkm", "x"}, {"LM", "M0"},
                                                                 {"LM", "M20"},   {"LMS", "0"},    {"LMS", "10"}};
            for (const auto& [family, suffix] : named) {
                const QString name = family + QString::number(m) + suffix;
                auto* cell = g.findChild<Label*>(name);
                ASSERT_NE(cell, nullptr) << name.toStdString();
                EXPECT_EQ(!cell->isHidden(), inPlay) << name.toStdString();
            }
            // Match 3's away cell is named with a lower-case "m" ("Lmarkm32"), unlike the
            // "LMarkm<m>2" of the other matches.
            const QString away = m == 3 ? "Lmarkm32" : "LMarkm" + QString::number(m) + "2";
            EXPECT_EQ(!g.findChild<Label*>(away)->isHidden(), inPlay);
            // Each match has LMM cells from 0 to 20 and LMS cells from 0 to 10. All of them follow
            // the match's in-play state.
            for (int n = 0; n <= 20; ++n) EXPECT_EQ(!g.LMM[m][n]->isHidden(), inPlay);
            for (int n = 0; n <= 10; ++n) EXPECT_EQ(!g.LMS[m][n]->isHidden(), inPlay);
        }
        for (int n = 0; n <= 4; ++n) {
            // Count labels 0 to 2 stay enabled at every match count, and higher ones only up to
            // the count. For example, 3 matches enables 0 to 3 and leaves 4 disabled.
            const bool usable = n <= matches || n <= 2;
            for (const char* family : {"LAntalm", "LAntalmal", "LAntalmalsk"})
                EXPECT_EQ(g.findChild<Label*>(family + QString::number(n))->isEnabled(), usable) << family << n;
        }
    }
}

}  // namespace
