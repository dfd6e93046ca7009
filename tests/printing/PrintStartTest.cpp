// Every window that prints, driven by its print buttons: a job that cannot
// start says so and changes nothing, the next one prints, and on a machine
// without a printer the first print opens the set-up, whose "Avbryt" prints
// and shows nothing. Printing to a file asks for the file at every job. A
// job that may print although the print system never said so is said as such.
#include <QFile>

#include "PrintingWindowsFixture.h"
#include "mainwindow/Info.h"
#include "printing/Fyllkupong.h"
#include "printing/Skriv.h"

namespace vindra::test {
namespace {

class PrintStart : public PrintingWindows {};

TEST_F(PrintStart, EveryPrintButtonChecksTheStartAndFindsAPrinterFirst) {
    TwoMatchSystem();
    Ctx.Fyllikup->EnableCouponPrinting();
    Ctx.Fyllikup->Activate();
    const struct {
        const char* Name;
        Button* Print;
    } buttons[] = {
        {"Systemutskrift: Skriv", Ctx.Skriva->Button3},
        {"Fylla i kuponger: Skriv", Ctx.Fyllikup->Skrivknapp},
        {"Fylla i kuponger: Skriv en testkupong", Ctx.Fyllikup->Button4},
        {"Hur programmet används: Skriv", Ctx.InfoPgm->Button4},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.Name);
        Dialogs.Clear();
        Dialogs.FileDialogsOpened.clear();
        Printer.Destination = true;
        Printer.ToFile = false;
        Printer.Cause.clear();
        const int documents = Printer.Documents;
        const int setups = Printer.Setups;

        Printer.BeginFails = true;
        b.Print->Click();
        EXPECT_EQ(Dialogs.Messages, std::vector<QString>{"Utskriften kunde inte startas."});
        EXPECT_EQ(Printer.Documents, documents);
        EXPECT_FALSE(Printer.InDocument);

        // With the printer's cause, at the start and at the end.
        Printer.Cause = QString::fromUtf8("skrivaren tar inte emot utskrifter");
        b.Print->Click();
        Printer.BeginFails = false;
        Printer.EndFails = true;
        b.Print->Click();
        Printer.EndFails = false;
        EXPECT_EQ(Dialogs.Messages,
                  (std::vector<QString>{
                      "Utskriften kunde inte startas.",
                      QString::fromUtf8("Utskriften kunde inte startas: skrivaren tar inte emot utskrifter."),
                      QString::fromUtf8("Utskriften kunde inte slutföras: skrivaren tar inte emot utskrifter.")}));
        EXPECT_FALSE(Printer.InDocument);

        // The printer is ready for the next job, which asks for no file.
        b.Print->Click();
        EXPECT_EQ(Printer.Documents, documents + 2);
        EXPECT_FALSE(Printer.InDocument);
        EXPECT_EQ(Dialogs.Messages.size(), 3u);
        EXPECT_TRUE(Dialogs.FileDialogsOpened.empty());

        // No printer: the set-up comes first, and "Avbryt" ends the print.
        Printer.Destination = false;
        Printer.SetupAccepts = false;
        b.Print->Click();
        EXPECT_EQ(Printer.Setups, setups + 1);
        EXPECT_EQ(Printer.Documents, documents + 2);
        EXPECT_EQ(Dialogs.Messages.size(), 3u);
        EXPECT_TRUE(Dialogs.FileDialogsOpened.empty());

        // A file chosen there: each print then asks for its file, opened on
        // the last name, and prints to it; the set-up is not asked again.
        Printer.SetupAccepts = true;
        Printer.SetupFile = QString::fromStdString(FolderFile("utskrift.pdf"));
        const QString first = QString::fromStdString(FolderFile("första.pdf"));
        const QString second = QString::fromStdString(FolderFile("andra.pdf"));
        Dialogs.FileNames = {first, second};
        b.Print->Click();
        b.Print->Click();
        EXPECT_EQ(Printer.Setups, setups + 2);
        EXPECT_EQ(Printer.Documents, documents + 4);
        EXPECT_EQ(Dialogs.Messages.size(), 3u);
        ASSERT_EQ(Dialogs.FileDialogsOpened.size(), 2u);
        EXPECT_EQ(Dialogs.FileDialogsOpened[0].InitialName, Printer.SetupFile);
        EXPECT_EQ(Dialogs.FileDialogsOpened[1].InitialName, first);
        for (const auto& opened : Dialogs.FileDialogsOpened) {
            EXPECT_TRUE(opened.Save);
            EXPECT_EQ(opened.Question, OverwriteQuestion::Dialog);
            EXPECT_EQ(opened.DefaultSuffix, "pdf") << "a name typed without it gets it";
        }
        const std::string firstBytes = ReadFile(first.toStdString());
        EXPECT_FALSE(firstBytes.empty());
        EXPECT_EQ(ReadFile(second.toStdString()), firstBytes);

        // "Avbryt" in the save dialog prints nothing and changes nothing.
        b.Print->Click();
        EXPECT_EQ(Dialogs.FileDialogsOpened.size(), 3u);
        EXPECT_EQ(Dialogs.FileDialogsOpened[2].InitialName, second);
        EXPECT_EQ(Printer.Documents, documents + 4);
        EXPECT_EQ(Printer.OutputFile(), second);
        EXPECT_EQ(Dialogs.Messages.size(), 3u);
        QFile::remove(first);
        QFile::remove(second);
    }
}

// A job the print system took whole and never answered for may print all
// the same: every print button says so and where to look, not that it
// failed, so that the player does not print it twice.
TEST_F(PrintStart, AJobThatMayStillPrintIsNotSaidToHaveFailed) {
    TwoMatchSystem();
    Ctx.Fyllikup->EnableCouponPrinting();
    Ctx.Fyllikup->Activate();
    Printer.EndFails = true;
    Printer.MayPrint = true;
    Printer.Cause = QString::fromUtf8("utskriftssystemet svarar inte");
    const QString said = QString::fromUtf8(
        "Utskriften kan ha tagits emot: utskriftssystemet svarar inte. Se efter i utskriftskön innan du skriver ut "
        "igen.");
    for (Button* print : {Ctx.Skriva->Button3, Ctx.Fyllikup->Skrivknapp, Ctx.Fyllikup->Button4, Ctx.InfoPgm->Button4}) {
        SCOPED_TRACE(print->objectName().toStdString());
        Dialogs.Clear();
        print->Click();
        EXPECT_EQ(Dialogs.Messages, std::vector<QString>{said});
        EXPECT_FALSE(Printer.InDocument);
    }
}

}  // namespace
}  // namespace vindra::test
