// The paper and the printer a job goes to, read at a print system of the
// test's own (PrivatePrintSystem.h) with a Letter-only default printer and
// an A4 one, and client settings of the test's own: the first job goes to
// the default printer on that printer's own paper, unscaled, in the
// orientation the printout settings gave; the set-up shows that paper and
// follows a newly chosen printer; every size a printer names is offered and
// a job on one goes with it; every saved instance is offered, and its saved
// options reach the job; the default is found as the print system's own
// tools find it.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <fstream>
#include <memory>

#include "QueueWindowsFixture.h"
#include "platform/QtServices.h"
#include "printing/Skriv.h"
#include "support/PrinterSetUpDriver.h"

namespace vindra::test {
namespace {

constexpr const char* LetterQueue = "vindra-brev";  // Letter only, the default printer
constexpr const char* A4Queue = "vindra-a4";        // A4 (its own) and Letter
const QString LetterName = "Letter / ANSI A";
const QString FileEntry = QString::fromUtf8("Skriv till fil (PDF)");

// The page size of a PDF's first page as pdfinfo reads it ("612 x 792").
QString PageSize(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    if (!p.waitForFinished(PatientMs)) return QString();
    const QRegularExpressionMatch m =
        QRegularExpression("Page size:\\s+([\\d.]+ x [\\d.]+) pts").match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1) : QString();
}

// The player's client settings are the test's own before its print system
// starts.
struct PrivateClientSettingsFirst {
    PrivateClientSettings Client;
};

class PrintPaper : protected PrivateClientSettingsFirst, public PrintSystemWindows<QtPrinter> {
protected:
    void SetUp() override {
        if (!PrintSystemStarted()) return;
        ASSERT_TRUE(Client.Valid());
        ASSERT_TRUE(System.AddPaperQueue(LetterQueue, {"Letter"}));
        ASSERT_TRUE(System.AddPaperQueue(A4Queue, {"A4", "Letter"}));
        ASSERT_TRUE(System.Tool("lpadmin", {"-d", LetterQueue}));
        MakeWindows();
    }

    // "Skriv" of the system printout, which must print without a word.
    void PrintTheSystem() {
        Fakes.Dialogs.Clear();
        Ctx->Skriva->Button3->Click();
        EXPECT_TRUE(Fakes.Dialogs.Messages.empty()) << Fakes.Dialogs.Messages.front().toStdString();
    }
};

TEST_F(PrintPaper, TheFirstJobToTheDefaultPrinterGoesOnItsPaperUnscaledInTheSavedOrientation) {
    // The printout's settings, read as at start, ask for landscape.
    std::ofstream(Model->ProgramFolder + "inst.pap", std::ios::binary)
        << "ramen\r\nejovrigt\r\nejkuponger\r\nejanteckningar\r\n15\r\n15\r\nalla\r\nejdel\r\n"
           "Arial\r\n10\r\nejFet\r\nejKursiv\r\nejUnderstruken\r\nejGenomstruken\r\nLandskap\r\n";
    Ctx->Skriva->FormCreate();
    ASSERT_FALSE(Printer->Portrait());

    PrintTheSystem();
    ASSERT_EQ(System.Documents().size(), 1);
    EXPECT_EQ(System.NewestJobAttribute("media", LetterQueue), "na_letter_8.5x11in");
    EXPECT_EQ(System.NewestJobAttribute("orientation-requested", LetterQueue), "landscape");
    EXPECT_EQ(System.NewestJobAttribute("print-scaling", LetterQueue), "none");
    EXPECT_EQ(PageSize(System.Documents().back()), "792 x 612") << "drawn on Letter, turned";

    // The set-up shows the printer's paper, and only its papers; a newly
    // chosen printer shows its own.
    PapersShown letter, a4;
    QString chosen;
    WhenPrinterSetUpUp([&](QDialog& d) {
        chosen = d.findChild<QComboBox*>("printerName")->currentText();
        letter = ReadPapers(d);
        ChoosePrinter(d, A4Queue);
        a4 = ReadPapers(d);
        d.accept();
    });
    ASSERT_TRUE(Printer->Setup());
    EXPECT_EQ(chosen, LetterQueue);
    EXPECT_EQ(letter.Offered, QStringList{LetterName});
    EXPECT_EQ(letter.Shown, LetterName);
    EXPECT_EQ(a4.Offered, (QStringList{"A4", LetterName}));
    EXPECT_EQ(a4.Shown, "A4");

    PrintTheSystem();
    EXPECT_EQ(System.NewestJobAttribute("media", A4Queue), "iso_a4_210x297mm");
    EXPECT_EQ(System.NewestJobAttribute("orientation-requested", A4Queue), "landscape");
    EXPECT_EQ(System.NewestJobAttribute("print-scaling", A4Queue), "none");
    EXPECT_EQ(PageSize(System.Documents().back()), "842 x 595");
}

// A photo printer whose description names sizes of no standard name (the
// print system names them "custom_...") and a range of custom sizes: every
// size it names is offered, the range's bounds are not, and a job on one
// goes with that size; the paper chosen stays through the printout's
// settings file, saved and read again.
TEST_F(PrintPaper, EverySizeThePrinterNamesIsOfferedAndAJobOnOneGoesWithThatMedia) {
    constexpr const char* PhotoQueue = "vindra-foto";
    ASSERT_TRUE(System.AddQueueWithSizes(PhotoQueue,
                                         {{"A4", "", 595, 842},
                                          {"13x18", "13 x 18 cm", 369, 510},
                                          {"4x4", "4 x 4 in", 288, 288},
                                          {"A5", "", 421, 595},  // half a point wider than the standard's
                                          {"Executive", "", 522, 756},
                                          {"Statement", "", 396, 612}},
                                         true));
    const QString photo13x18 = "Anpassad (130,2 x 179,9 mm)", photo4x4 = "Anpassad (101,6 x 101,6 mm)";
    PapersShown offered;
    WhenPrinterSetUpUp([&](QDialog& d) {
        ChoosePrinter(d, PhotoQueue);
        offered = ReadPapers(d);
        PickPaper(d, photo4x4);
        d.accept();
    });
    ASSERT_TRUE(Printer->Setup());
    EXPECT_EQ(offered.Offered, (QStringList{"A4", photo13x18, photo4x4, "A5", "Executive (7,25 x 10,5 tum)",
                                            "Statement (5,5 x 8,5 tum)"}));
    EXPECT_EQ(offered.Shown, "A4");
    ASSERT_EQ(Printer->Choice().PrinterName, PhotoQueue);

    PrintTheSystem();
    EXPECT_EQ(System.NewestJobAttribute("media", PhotoQueue), "custom_4x4in_4x4in");
    EXPECT_EQ(PageSize(System.Documents().back()), "288 x 288");

    // The set-up shows the paper chosen; the other photo size, saved with
    // the printout's settings and read again as at start, stays chosen.
    PapersShown again;
    WhenPrinterSetUpUp([&](QDialog& d) {
        again = ReadPapers(d);
        PickPaper(d, photo13x18);
        d.accept();
    });
    ASSERT_TRUE(Printer->Setup());
    EXPECT_EQ(again.Shown, photo4x4);
    Ctx->Skriva->Button5->Click();
    Ctx->Skriva->FormCreate();
    PrintTheSystem();
    EXPECT_EQ(System.NewestJobAttribute("media", PhotoQueue), "custom_130.18x179.92mm_130.18x179.92mm");
    EXPECT_EQ(PageSize(System.Documents().back()), "369 x 510");
}

// Instances saved in the system's and the player's settings, whichever
// printer is the default: each is offered after its queue (one of a queue
// the print system does not have is not), and a job for one carries its
// saved options on its queue's paper.
TEST_F(PrintPaper, EverySavedInstanceIsOfferedAndItsSavedOptionsReachTheJob) {
    Client.SetSystemOptions("Dest vindra-brev/kladd job-priority=30\n");
    Client.SetPlayerOptions("# utkasten\nDest vindra-a4/utkast job-priority=20\nDest borttagen/gammal copies=2\n");
    QStringList entries;
    PapersShown papers;
    WhenPrinterSetUpUp([&](QDialog& d) {
        auto* printers = d.findChild<QComboBox*>("printerName");
        for (int i = 0; i < printers->count(); ++i) entries << printers->itemText(i);
        ChoosePrinter(d, "vindra-a4/utkast");
        papers = ReadPapers(d);
        d.accept();
    });
    ASSERT_TRUE(Printer->Setup());
    EXPECT_EQ(entries, (QStringList{"vindra-a4", "vindra-a4/utkast", "vindra-brev", "vindra-brev/kladd",
                                    PrivatePrintSystem::Queue, FileEntry}));
    EXPECT_EQ(papers.Shown, "A4");

    PrintTheSystem();
    EXPECT_EQ(System.NewestJobAttribute("job-priority", A4Queue), "20");
    EXPECT_EQ(System.NewestJobAttribute("media", A4Queue), "iso_a4_210x297mm");
}

// The default printer, as the print system's own tools find it: the
// environment, then the player's settings, then the system's, then the
// print system's own; one it does not have is none.
TEST_F(PrintPaper, TheDefaultPrinterIsFoundAsThePrintSystemsToolsFindItAndTakenWithItsPaper) {
    struct Case {
        const char* What;
        const char* Environment;  // LPDEST
        QByteArray Player, System;
        QString Default;
        QPageSize::PageSizeId Paper;
    };
    const Case cases[] = {
        {"the print system's own", nullptr, "", "", LetterQueue, QPageSize::Letter},
        {"the system's settings", nullptr, "", "Default vindra-a4/utkast\n", "vindra-a4/utkast", QPageSize::A4},
        {"the player's before the system's", nullptr, "Default vindra-brev/kladd\n", "Default vindra-a4\n",
         "vindra-brev/kladd", QPageSize::Letter},
        {"the environment before the settings", "vindra-a4", "Default vindra-brev\n", "", A4Queue, QPageSize::A4},
        {"a printer the print system does not have", nullptr, "Default borttagen\n", "", QString(), QPageSize::A4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        if (c.Environment)
            qputenv("LPDEST", c.Environment);
        else
            qunsetenv("LPDEST");
        Client.SetPlayerOptions(c.Player);
        Client.SetSystemOptions(c.System);
        QtPrinter printer;
        EXPECT_EQ(printer.HasDestination(), !c.Default.isEmpty());
        EXPECT_EQ(printer.Choice().PrinterName, c.Default);
        EXPECT_TRUE(printer.Choice().Paper.isEquivalentTo(QPageSize(c.Paper)))
            << printer.Choice().Paper.name().toStdString();
    }
}

}  // namespace
}  // namespace vindra::test
