// The coupon-filling window driven by its controls: sheets of coupons and
// the test coupon on the recording printer (10 px/mm: team column 1 at
// 25 mm, goal row 0 at 48.5 mm), the stake boxes and game number on
// activation, and "instbkup.kup".
#include <QTest>

#include <filesystem>

#include "PrintingWindowsFixture.h"
#include "coordination/EngineResults.h"
#include "printing/Fyllkupong.h"

namespace vindra::test {
namespace {

class FillingWindow : public PrintingWindows {
protected:
    TFyllikup* W = nullptr;
    void SetUp() override {
        PrintingWindows::SetUp();
        W = Ctx.Fyllikup;
    }
    // Twelve coupons of a two-match system; coupon k marks goal k - 1 for team 1.
    void TwelveCoupons() {
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 2));
        Model->CouponCount = 12;
        Model->CouponsBuilt = 1;
        for (int k = 1; k <= 14; ++k) {
            Model->Coupons[k] = CouponRecord{};
            for (int t = 1; t <= 4; ++t) Model->Coupons[k].TeamMask[t] = 1;
            Model->Coupons[k].TeamMask[1] = 1 << ((k - 1) % 11);
        }
        W->EnableCouponPrinting();  // as the coupon builder does
    }
    int OnPage(int page, const QString& value) const {
        int n = 0;
        for (const auto& t : Printer.Texts) n += t.Page == page && t.Value == value;
        return n;
    }
};

TEST_F(FillingWindow, PrintsCouponsTwoToFourOfTwelveOnThreeSheets) {
    TwelveCoupons();
    W->Activate();
    W->Skrivfromkup->SetValue(2);
    W->Skrivtomkup->SetValue(4);
    W->Skrivknapp->Click();
    EXPECT_EQ(Printer.Title, "Vavuruzuzevi");
    EXPECT_EQ(Printer.Pages, 3);
    for (int page = 1; page <= 3; ++page) {
        const QString head = QString("Kup %1 (12)").arg(page + 1);
        EXPECT_EQ(OnPage(page, head), 1) << head.toStdString();
        // Game number 1, four teams, the stake box of 1 krona, no day.
        EXPECT_EQ(OnPage(page, "X"), 1 + 4 + 1) << page;
    }
    const auto* number = Printed("Kup 2 (12)");
    EXPECT_EQ(number->X, 250 + 850);
    EXPECT_EQ(number->Y, 350 + 230);
    // Coupon 2 marks goal 1 of team 1: column 1 at 25 mm, row 1 at 53 mm.
    bool goal = false;
    for (const auto& t : Printer.Texts) goal |= t.Page == 1 && t.X == 250 && t.Y == 530;
    EXPECT_TRUE(goal);
    EXPECT_EQ(Printer.Texts.back().Font.Name, "MS Sans Serif");
}

TEST_F(FillingWindow, PrintingStopsAtTheLastCouponAndRefusesAnUpsideDownRange) {
    TwelveCoupons();
    W->Skrivtomkup->SetValue(14);  // set before the range follows the coupons
    W->Activate();
    ASSERT_EQ(W->Skrivtomkup->Maximum(), 12);
    W->Skrivfromkup->SetValue(11);
    W->Skrivknapp->Click();
    EXPECT_EQ(Printer.Pages, 2);
    EXPECT_EQ(Printed("Kup 13 (12)"), nullptr);

    W->Skrivfromkup->SetValue(5);
    W->Skrivtomkup->SetValue(3);
    Printer.Documents = 0;
    W->Skrivknapp->Click();
    EXPECT_EQ(Dialogs.Messages, (std::vector<QString>{"     Radnumren??     "}));
    EXPECT_EQ(Printer.Documents, 0);
}

TEST_F(FillingWindow, TheTestCouponMarksEveryBoxOnOneSheet) {
    W->Justbredd->SetValue(110);
    W->Button4->Click();
    EXPECT_EQ(Printer.Pages, 1);
    EXPECT_EQ(Printer.Texts.size(), 1u + 10 + 88 + 7);
    EXPECT_EQ(Printer.Texts[0].Value, "Testkupong");
    // The width stretch leaves column 1 and moves column 8 right.
    EXPECT_EQ(Printer.Texts[11].X, 250);
    // Column 8 at 913 px gains 913 x 10 x 663 / (1000 x 1283.9) = 4.7 px.
    EXPECT_EQ(Printer.Texts[88].X, 918);
}

TEST_F(FillingWindow, ActivationKeepsTheStakeWhatTheBoxesCanMark) {
    const struct {
        int Stake, Shown;
        std::vector<int> Ticked;
    } cases[] = {{7, 7, {2, 5}}, {45, 41, {1, 2, 3, 5, 10, 20}}, {100, 91, {1, 2, 3, 5, 10, 20, 50}}};
    for (const auto& c : cases) {
        Model->Stake = c.Stake;
        W->Activate();
        EXPECT_EQ(Model->Stake, c.Shown) << c.Stake;
        EXPECT_EQ(Ctx.Vindra->EInsats->Text(), QString::number(c.Shown)) << c.Stake;
        std::vector<int> ticked;
        for (int i = 1; i <= 7; ++i)
            if (W->Insats[i]->Checked()) ticked.push_back(StakeBoxValues[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(ticked, c.Ticked) << c.Stake;
    }
    // The player unticks every box: no stake.
    W->Show();
    for (int i = 1; i <= 7; ++i)
        if (W->Insats[i]->Checked()) QTest::mouseClick(W->Insats[i], Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(Model->Stake, 0);
    EXPECT_EQ(Ctx.Vindra->EInsats->Text(), "0");
}

TEST_F(FillingWindow, GameNumberRadiosFollowTheSystemAndSetIt) {
    Model->GameNumber = 8;
    Model->RowCount = 1;
    W->Activate();
    EXPECT_TRUE(W->vindranr[8]->Checked());
    EXPECT_FALSE(W->vindranr[1]->Checked());
    EXPECT_EQ(W->Labelrader->Caption(), "1 rad");
    EXPECT_EQ(W->Labelkuponger->Caption(), "1 kupong");  // no coupons: the row count
    W->Show();
    QTest::mouseClick(W->vindranr[3], Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(Model->GameNumber, 3);
    EXPECT_EQ(Ctx.Vindra->EVindranr->Text(), "3");
    EXPECT_FALSE(W->vindranr[8]->Checked());
    // A click on the ticked radio keeps it ticked.
    QTest::mouseClick(W->vindranr[3], Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(W->vindranr[3]->Checked());
    W->ShowCouponCountText("57 kuponger");
    EXPECT_EQ(W->Labelkuponger->Caption(), "57 kuponger");
}

TEST_F(FillingWindow, SettingsAreSavedAndADamagedFileIsReadUpToItsFault) {
    W->topp->SetValue(300);
    W->CBNumrera->SetChecked(false);
    W->LegeV->SetValue(90);
    W->Button5->Click();
    EXPECT_EQ(ReadFile(FolderFile("instbkup.kup")),
              "300\r\n250\r\n100\r\n100\r\nMS Sans Serif\r\n8\r\nPortrait\r\nejFet\r\nejKursiv\r\n"
              "ejUnderstruken\r\nejGenomstruken\r\nnej\r\n90\r\n23\r\n");

    WriteFile(FolderFile("instbkup.kup"), "320\r\n-15\r\n105\r\n99\r\nArial\r\nstor\r\nPortrait\r\n");
    Model->Stake = 20;
    for (int i = 1; i <= 7; ++i) W->Insats[i]->SetChecked(false);
    W->FormCreate();
    EXPECT_EQ(W->topp->Value(), 320);
    EXPECT_EQ(W->Venster->Value(), -15);
    EXPECT_EQ(W->Justhojd->Value(), 105);
    EXPECT_EQ(W->Justbredd->Value(), 99);
    EXPECT_EQ(W->MarkFont(), (PrintFont{"Arial", 10}));
    EXPECT_EQ(Model->Stake, 1);
    EXPECT_TRUE(W->Insats[1]->Checked());
}

// A read-only settings file is kept and the message says why; one too
// large is passed over like a missing one.
TEST_F(FillingWindow, SettingsFailuresSayWhyOrArePassedOver) {
    const std::string settings = "300\r\n250\r\n";
    WriteFile(FolderFile("instbkup.kup"), settings);
    std::filesystem::permissions(FolderFile("instbkup.kup"), std::filesystem::perms(0444));
    W->Button5->Click();
    EXPECT_EQ(ReadFile(FolderFile("instbkup.kup")), settings);
    EXPECT_EQ(Dialogs.Messages, std::vector<QString>{"Filen " + QString::fromStdString(FolderFile("instbkup.kup")) +
                                                     " kunde inte sparas: filen är skrivskyddad."});
    std::filesystem::permissions(FolderFile("instbkup.kup"), std::filesystem::perms(0644));

    std::filesystem::resize_file(FolderFile("instbkup.kup"), 1u << 20);
    Model->Stake = 20;
    for (int i = 1; i <= 7; ++i) W->Insats[i]->SetChecked(false);
    Model->Stake = 20;
    W->FormCreate();
    EXPECT_EQ(W->topp->Value(), 350);
    EXPECT_EQ(Model->Stake, 20);
}

TEST_F(FillingWindow, CouponStateHooks) {
    W->Skrivfromkup->SetValue(3);
    ShowRowsDiscarded(Ctx, ResetRows(*Model));
    EXPECT_FALSE(W->Skrivknapp->isEnabled());
    EXPECT_EQ(W->Skrivfromkup->Value(), 1);
    W->EnableCouponPrinting();
    EXPECT_TRUE(W->Skrivknapp->isEnabled());
    W->DisableCouponPrinting();
    EXPECT_FALSE(W->Skrivknapp->isEnabled());
}

TEST_F(FillingWindow, SavesAPicture) {
    TwelveCoupons();
    Model->RowCount = 40;
    W->Show();
    W->Activate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(W->grab().save(PicturePath("TFyllikup")));
}

}  // namespace
}  // namespace vindra::test
