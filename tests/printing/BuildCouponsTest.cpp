// "Minska antalet kup." on the main window: the coupons of the current rows
// built, their count in both windows, the coupon buttons enabled and the
// normal cursor back; a left click during the build leaves one coupon a row.
#include <QGuiApplication>

#include "mainwindow/MainWindowFixture.h"
#include "model/LongRun.h"
#include "printing/Fyllkupong.h"
#include "printing/Sekuponger.h"

using namespace vindra;
using vindra::test::MainWindowTest;

namespace {

// A run whose stop is requested at every check.
class ClickingRun : public LongRun {
public:
    int Checks = 0;
    bool StopRequested() override {
        ++Checks;
        return true;
    }
};

class CouponBuild : public MainWindowTest {
protected:
    // Two matches, goals {0, 1}, {0}, {0, 2}, {1}: a full product of 4 rows.
    void FourRows() {
        UseMatches(2);
        Mark(1, 0, 1);
        Mark(1, 1, 1);
        Mark(2, 0, 1);
        Mark(3, 0, 1);
        Mark(3, 2, 1);
        Mark(4, 1, 1);
        Btn("Button13")->Click();
        ASSERT_EQ(Model->RowCount, 4);
        for (Button* b : {W->Knappkopior, W->KnappSeKup, W->Knappkup, Ctx.Fyllikup->Skrivknapp}) b->setEnabled(false);
        Model->HandedIn = 1;
        Dialogs.Clear();
    }
    void ExpectBuilt(int count, const QString& fillingText) {
        EXPECT_EQ(Model->CouponsBuilt, 1);
        EXPECT_EQ(Model->CouponCount, count);
        EXPECT_EQ(W->LAntalkuponger->Caption(), QString::number(count));
        EXPECT_EQ(Ctx.Fyllikup->findChild<Label*>("Labelkuponger")->Caption(), fillingText);
        for (Button* b : {W->Knappkopior, W->KnappSeKup, W->Knappkup, Ctx.Fyllikup->Skrivknapp})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_EQ(Model->HandedIn, 0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(Dialogs.Messages.empty());
    }
};

TEST_F(CouponBuild, ButtonMergesTheRowsAndShowsTheCoupon) {
    FourRows();
    Btn("KnappMinskaKup")->Click();
    ExpectBuilt(1, "1 kupong");

    Btn("KnappSeKup")->Click();
    ASSERT_EQ(ModalShown, std::vector<Form*>{Ctx.Kupongruta});
    Ctx.Kupongruta->Activate();
    EXPECT_EQ(Ctx.Kupongruta->LR[1]->Caption(), "2");
    EXPECT_EQ(Ctx.Kupongruta->LR[3]->Caption(), "2");
    EXPECT_EQ(Ctx.Kupongruta->LRTOT->Caption(), "4");
    EXPECT_EQ(Ctx.Kupongruta->Pris->Caption(), "4 kr");
}

// After a complete build the labels show its one coupon; a rebuild stopped
// at its first check shows the four rows as coupons, in both windows.
TEST_F(CouponBuild, AClickLeavesOneCouponPerRow) {
    FourRows();
    Btn("KnappMinskaKup")->Click();
    ExpectBuilt(1, "1 kupong");
    for (Button* b : {W->Knappkopior, W->KnappSeKup, W->Knappkup, Ctx.Fyllikup->Skrivknapp}) b->setEnabled(false);
    ClickingRun clicking;
    LongRun* main = Ctx.Run;
    Ctx.Run = &clicking;
    Btn("KnappMinskaKup")->Click();
    Ctx.Run = main;
    EXPECT_EQ(clicking.Checks, 1);
    ExpectBuilt(4, "4 kuponger");
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Model->Coupons[k].RowsCovered, 1) << k;
        EXPECT_EQ(Model->Coupons[k].TeamMask[1], 1 << Model->Rows[k][1]) << k;
    }
}

// A reduction that kept no row: the button still builds, from the empty
// reduced set, and says so.
TEST_F(CouponBuild, AnEmptyReducedSetGivesNoCoupon) {
    FourRows();
    Model->RowsReduced = 1;
    Model->ReducedRowCount = 0;
    Btn("KnappMinskaKup")->Click();
    ExpectBuilt(0, "0 kupong");
}

}  // namespace
