// The system-printout window driven by its controls: the refusals before a
// job, a whole printout on the recording printer, the settings file
// "inst.pap" and the window's other buttons.
#include <QTest>
#include <filesystem>

#include "PrintingWindowsFixture.h"
#include "coordination/EngineResults.h"
#include "printing/Anteckna.h"
#include "printing/Skriv.h"

namespace vindra::test {
namespace {

// Fixture over the printing windows: W points at the context's printout window and is null until
// PrintingWindows::SetUp has run, so every test body reads it only after SetUp.
class SkrivWindow : public PrintingWindows {
protected:
    TSkriva* W = nullptr;
    void SetUp() override {
        PrintingWindows::SetUp();
        W = Ctx.Skriva;
    }
    // Sends a real mouse press 6 px from the box's left edge at mid-height, so the box changes
    // through its mouse handling as a player's click would, not through SetChecked.
    void Click(CheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
};

// Before any settings file is read the window holds its defaults, and the two count labels are
// filled only by Activate: 1 row and 1 coupon take the singular words, 0 and 10270 the plural.
TEST_F(SkrivWindow, StartsWithoutSettingsAndCountsOnActivation) {
    EXPECT_FALSE(W->CBRamen->Checked());
    EXPECT_FALSE(W->CBFolket->isEnabled());
    EXPECT_TRUE(W->RBAlla->Checked());
    EXPECT_FALSE(W->RBdel->Checked());
    EXPECT_EQ(W->SETmarg->Value(), 15);
    EXPECT_EQ(W->SEVmarg->Value(), 15);
    EXPECT_FALSE(W->CBKuponger->isVisible());
    EXPECT_EQ(W->PrintoutFont(), (PrintFont{"MS Sans Serif", 8}));
    // The model's counts are changed before each Activate, since the labels are read only after
    // activation refreshes them.
    Model->RowCount = 1;
    Model->CouponCount = 0;
    W->Activate();
    EXPECT_EQ(W->Labelrader->Caption(), "1 rad");
    EXPECT_EQ(W->Labelkuponger->Caption(), "0 kuponger");
    Model->RowCount = 10270;
    Model->CouponCount = 1;
    W->Activate();
    EXPECT_EQ(W->Labelrader->Caption(), "10270 rader");
    EXPECT_EQ(W->Labelkuponger->Caption(), "1 kupong");
}

// Three refusals in a row, each adding exactly one message in order: a ticked coupon box with no
// coupons, a range from 5 to 3, and a writing area too small; none of them starts a document.
TEST_F(SkrivWindow, RefusalsBeginNoJob) {
    Click(W->CBKupong);
    W->Button3->Click();
    W->CBKupong->SetChecked(false);
    W->RBdel->SetChecked(true);
    EXPECT_FALSE(W->RBAlla->Checked());
    W->SEfran->SetValue(5);
    W->SEtill->SetValue(3);
    W->Button3->Click();
    // A page of 16 lines is refused before anything reaches the printer.
    W->SEtill->SetValue(5);
    W->SETmarg->SetValue(118);
    W->Button3->Click();
    EXPECT_EQ(Dialogs.Messages,
              (std::vector<QString>{"Det finns inga kuponger. Klicka på \"Minska antalet kuponger\".",
                                    "Från 5 till 3??   Ändra!", "För liten skrivyta. Välj mindre tecken/marginal."}));
    EXPECT_EQ(Printer.Documents, 0);
    // 117 is the first margin below 118, so it marks where refusal ends: that click gives one
    // document and no fourth message.
    W->SETmarg->SetValue(117);
    W->Button3->Click();
    EXPECT_EQ(Printer.Documents, 1);
    EXPECT_EQ(Dialogs.Messages.size(), 3u);
}

TEST_F(SkrivWindow, PrintsTheWholeSystemInOneJob) {
    // Ticking a switch discards the rows: before the system is computed.
    Ctx.Vindra->CBNr->SetChecked(true);
    TwoMatchSystem();
    ASSERT_EQ(Model->RowCount, 4);
    // Set after TwoMatchSystem so it is printed under the goal-digit conditions as "Ett par får ej
    // finnas".
    Model->DigitPatterns[ettpar] = PatternMustNotOccur;
    ASSERT_EQ(Model->CouponCount, 1);
    Ctx.Vindra->ESystemnamn->SetText("Lördag");
    Ctx.Vindra->ESpeldatum->SetText("4 maj");
    // Index 2 of a match's signs is X (as "Match 2: X2" shows for indexes 2 and 3), so this
    // forbids X in match 1 and prints "Match 1: X".
    Model->MatchSignAllowed[1][2] = 0;
    Ctx.Anteckningar->Memo1->SetText("Andelar: Åsa och Örjan");
    // Six boxes are ticked by mouse; ticking CBNr and CBMatchvillkor here does not print the match
    // conditions while the main window's switch is off.
    for (CheckBox* box : {W->CBRamen, W->CBOvrigt, W->CBKupong, W->CBAnteckningar, W->CBNr, W->CBMatchvillkor})
        Click(box);
    // The printer's font was left elsewhere: the printout takes its own.
    Printer.SetFont(FontDescription{"Courier", 20});
    W->Button3->Click();
    // The streamed text is evaluated only when the assertion fails, so Messages[0] is read only
    // when the list holds a message.
    ASSERT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages[0].toStdString();
    EXPECT_EQ(Printer.Documents, 1);
    EXPECT_EQ(Printer.Title, "Systemutskrift");
    // The document was ended as well as begun.
    EXPECT_FALSE(Printer.InDocument);

    // 8 points: a line of 37 px and margins of 150 px.
    const auto* title = Printed("Lördag   4 maj");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Font.Size, 11);
    EXPECT_EQ(title->Y, 150);
    // 14 characters at 11 points are 641 px: (1800 - 641) / 2 = 579.5, to the even 580.
    EXPECT_EQ(title->X, 150 + 580);
    // Two lines of 37 px below the title: 150 + 74.
    EXPECT_EQ(Printed("Vindra nr 1   Insats:1")->Y, 150 + 2 * 37);
    EXPECT_NE(Printed("Systemets storlek: 4 rader     Inom ramen: 4 rader"), nullptr);
    EXPECT_NE(Printed("Systemramen"), nullptr);
    EXPECT_NE(Printed("1A"), nullptr);
    EXPECT_NE(Printed("2C"), nullptr);
    EXPECT_NE(Printed("Match 1: X"), nullptr);
    EXPECT_NE(Printed("Ett par får ej finnas"), nullptr);
    // The main window's match switch is off: no match conditions section.
    const auto* coupon = Printed("Kup. 1");
    ASSERT_NE(coupon, nullptr);
    EXPECT_NE(Printed("4 r"), nullptr);
    const auto* note = Printed("Andelar: Åsa och Örjan");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Font.Name, "Arial");
    // The notes come after the coupon section and keep their own Arial font rather than the
    // printout font.
    EXPECT_GT(note->Y, coupon->Y);
    // The job leaves the printer on the printout font, not on the Courier 20 set before it.
    EXPECT_EQ(Printer.Font(), (FontDescription{"MS Sans Serif", 8}));
}

// The printout takes the system's name and date from the model, not from the
// main window's edits.
TEST_F(SkrivWindow, PrintsTheSystemNameAndDateTheModelHolds) {
    TwoMatchSystem();
    Model->SystemName = "Söndag";
    Model->PlayDate = "5 maj";
    // The main window's edit stays empty, so the name can only have come from the model.
    ASSERT_TRUE(Ctx.Vindra->ESystemnamn->Text().isEmpty());
    W->Button3->Click();
    ASSERT_EQ(Printer.Documents, 1);
    EXPECT_NE(Printed("Söndag   5 maj"), nullptr);
}

// The fifteen CRLF lines are read in a fixed order: four section switches, the two margins, the
// two range choices, five font lines and the orientation word.
TEST_F(SkrivWindow, SettingsAreReadAtCreationAndSaved) {
    WriteFile(FolderFile("inst.pap"),
              "ramen\r\nejovrigt\r\nkuponger\r\nanteckningar\r\n20\r\n2000\r\nejalla\r\nejdel\r\n"
              "Arial\r\n11\r\nFet\r\nejKursiv\r\nUnderstruken\r\nejGenomstruken\r\nLandskap\r\n");
    // Settings are read only at creation, so the file is written first and FormCreate is run
    // again.
    W->FormCreate();
    EXPECT_TRUE(W->CBRamen->Checked());
    EXPECT_FALSE(W->CBOvrigt->Checked());
    EXPECT_TRUE(W->CBKuponger->Checked());
    EXPECT_TRUE(W->CBAnteckningar->Checked());
    EXPECT_EQ(W->SETmarg->Value(), 20);
    // The 2000 in the file comes back as 1000, so the side margin is capped on reading.
    EXPECT_EQ(W->SEVmarg->Value(), 1000);
    EXPECT_FALSE(W->RBAlla->Checked());
    EXPECT_FALSE(W->RBdel->Checked());
    EXPECT_EQ(W->PrintoutFont(), (PrintFont{"Arial", 11, true, false, true, false}));
    EXPECT_FALSE(Printer.Portrait());
    EXPECT_EQ(Printer.Font().Name, "Arial");
    EXPECT_TRUE(Printer.Font().Underline);

    // Saving without "Skrivarval" keeps the orientation that was read.
    W->SEVmarg->SetValue(12);
    // Saving rewrites all fifteen lines; only the changed margin differs, and "Landskap" is
    // written back from what was read.
    W->Button5->Click();
    EXPECT_EQ(ReadFile(FolderFile("inst.pap")),
              "ramen\r\nejovrigt\r\nkuponger\r\nanteckningar\r\n20\r\n12\r\nejalla\r\nejdel\r\n"
              "Arial\r\n11\r\nFet\r\nejKursiv\r\nUnderstruken\r\nejGenomstruken\r\nLandskap\r\n");
}

// A read-only settings file is kept and the message says why; a settings
// file too large, or one that begins with no line of text, is passed over
// before it is read.
TEST_F(SkrivWindow, SettingsFailuresSayWhyOrArePassedOver) {
    const std::string settings = "ramen\r\novrigt\r\n";
    WriteFile(FolderFile("inst.pap"), settings);
    // A read-only file: saving must leave its bytes as they were and give one message naming the
    // path.
    std::filesystem::permissions(FolderFile("inst.pap"), std::filesystem::perms(0444));
    W->Button5->Click();
    EXPECT_EQ(ReadFile(FolderFile("inst.pap")), settings);
    EXPECT_EQ(Dialogs.Messages, std::vector<QString>{"Filen " + QString::fromStdString(FolderFile("inst.pap")) +
                                                     " kunde inte sparas: filen är skrivskyddad."});
    // Write permission is given back so later writes to the file succeed.
    std::filesystem::permissions(FolderFile("inst.pap"), std::filesystem::perms(0644));

    // A file of 1 MiB that still begins with "ramen" is not read at all, so CBRamen stays
    // unticked.
    std::filesystem::resize_file(FolderFile("inst.pap"), 1u << 20);
    W->FormCreate();
    EXPECT_FALSE(W->CBRamen->Checked());
    // The explicit length of 10 keeps the embedded NUL, at which the C-string constructor would
    // stop; the file's first line is not text, so the "ovrigt" below it is not read.
    WriteFile(FolderFile("inst.pap"), std::string("\x01\0\x02\r\novrigt\r\n", 10));
    W->FormCreate();
    EXPECT_FALSE(W->CBOvrigt->Checked());
    // Of the three failures only the read-only save said anything; the two passed-over files are
    // silent.
    EXPECT_EQ(Dialogs.Messages.size(), 1u);
}

TEST_F(SkrivWindow, PrinterSetupFontAndNotesButtons) {
    W->Button4->Click();
    EXPECT_EQ(Printer.Setups, 1);
    EXPECT_EQ(W->OrientationWord(), "Portrett");
    // One queued font answers the first font dialog; the second click finds the queue empty and
    // counts as cancelled.
    Dialogs.Fonts.push_back(FontDescription{"Times New Roman", 10, false, true});
    W->Button2->Click();
    EXPECT_EQ(W->PrintoutFont(), (PrintFont{"Times New Roman", 10, false, true}));
    W->Button2->Click();  // cancelled: unchanged
    EXPECT_EQ(W->PrintoutFont().Name, "Times New Roman");
    EXPECT_EQ(Printer.Font().Name, "Times New Roman");
    W->Button6->Click();
    EXPECT_TRUE(Ctx.Anteckningar->isVisible());
    W->Show();
    W->Button1->Click();
    EXPECT_FALSE(W->isVisible());
}

TEST_F(SkrivWindow, DistributionHooksAndTheRangeReset) {
    W->EnableDistributionChoice();
    EXPECT_TRUE(W->CBFolket->isEnabled());
    EXPECT_FALSE(W->CBFolket->Checked());
    W->CBFolket->SetChecked(true);
    W->ClearDistributionChoice();
    EXPECT_FALSE(W->CBFolket->Checked());
    EXPECT_FALSE(W->CBFolket->isEnabled());
    W->SEfran->SetValue(4);
    W->SEtill->SetValue(9);
    // Discarding the rows resets the printout range to 1 to 1.
    ShowRowsDiscarded(Ctx, ResetRows(*Model));
    EXPECT_EQ(W->SEfran->Value(), 1);
    EXPECT_EQ(W->SEtill->Value(), 1);
}

TEST_F(SkrivWindow, SavesAPicture) {
    Model->RowCount = 10270;
    Model->CouponCount = 1024;
    W->Show();
    W->Activate();
    // Pending events are handled before the grab, so the picture shows the window after its
    // activation.
    QCoreApplication::processEvents();
    EXPECT_TRUE(W->grab().save(PicturePath("TSkriva")));
}

}  // namespace
}  // namespace vindra::test
