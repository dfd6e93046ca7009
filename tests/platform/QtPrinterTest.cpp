// The printer canvas and its set-up: a job that cannot start says so and
// leaves the printer ready; the set-up shows what the print system said (or
// that it did not answer) and keeps what it could not read; a print system
// that never answers holds nothing up beyond the bound, and the windows go
// on meanwhile.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/PrinterSetup.h"
#include "platform/QtServices.h"
#include "support/PrinterSetUpDriver.h"
#include "support/SilentPrintSystem.h"

using namespace vindra;
using namespace vindra::test;

TEST(QtPrinterJob, AJobThatCannotStartAnswersFalseAndTheCanvasFontStays) {
    QTemporaryDir dir;
    const FontDescription font{"Arial", 12, false, true, true, false};
    {
        QtPrinter printer(dir.filePath("saknad-mapp/ut.pdf"));
        printer.SetFont(font);
        EXPECT_FALSE(printer.BeginDoc("Utskrift"));
        printer.TextOut(10, 10, "ingenting");  // outside a job: nothing, and no crash
        printer.EndDoc();
    }
    QtPrinter printer(dir.filePath("ut.pdf"));
    printer.SetFont(font);
    const int height = printer.TextHeight("Åg");
    for (int job = 0; job < 2; ++job) {
        ASSERT_TRUE(printer.BeginDoc("Utskrift"));
        EXPECT_FALSE(printer.BeginDoc("En till")) << "one job at a time";
        printer.TextOut(100, 100, "rad");
        printer.EndDoc();
        EXPECT_EQ(printer.Font(), font);  // the next printout finds the same font
        EXPECT_EQ(printer.TextHeight("Åg"), height);
    }
}

// Without a printer and before a file is named a job reaches nothing: the
// start fails and the printer is ready for the file named afterwards, with
// the settings it had.
TEST(QtPrinterJob, AFailedStartWithoutADestinationLeavesThePrinterReady) {
    QTemporaryDir dir;
    QtPrinter printer;  // the tests see no print system
    printer.SetPortrait(false);
    EXPECT_FALSE(printer.HasDestination());
    EXPECT_FALSE(printer.BeginDoc("Utskrift"));
    EXPECT_FALSE(printer.Portrait()) << "the settings stay";

    const QString pdf = dir.filePath("vald.pdf");
    printer.SetOutputFile(pdf);
    EXPECT_EQ(printer.OutputFile(), pdf);
    EXPECT_TRUE(printer.HasDestination());
    EXPECT_GT(printer.PageWidthPx(), printer.PageHeightPx()) << "landscape";
    ASSERT_TRUE(printer.BeginDoc("Utskrift"));
    printer.TextOut(100, 100, "rad");
    EXPECT_EQ(printer.EndDoc().What, PrintOutcome::Kind::Printed);
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.read(5) == "%PDF-");
}

namespace {

// What the set-up shows, read from the real dialog.
struct SetUpShown {
    QStringList Entries;  // the printer list, the file's entry last
    QString Chosen, Status;
    bool NoteShown = false, TwoSidedShown = false;
};

SetUpShown ReadSetUp(QDialog& d) {
    SetUpShown shown;
    auto* printers = d.findChild<QComboBox*>("printerName");
    for (int i = 0; i < printers->count(); ++i) shown.Entries << printers->itemText(i);
    shown.Chosen = printers->currentText();
    shown.Status = d.findChild<QLabel*>("printerStatus")->text();
    auto* note = d.findChild<QLabel*>("printSystemNote");
    shown.NoteShown = note && note->isVisible();
    shown.TwoSidedShown = d.findChild<QComboBox*>("duplex")->isVisible();
    return shown;
}

QueueDetails Queue(const char* name, bool twoSided = false) {
    QueueDetails q;
    q.Name = name;
    q.State = 3;
    q.TwoSided = twoSided;
    q.Papers = {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)};
    return q;
}

}  // namespace

// The set-up over what the print system said: its printers and the file; a
// printer it does not have, or all of them when it did not answer, said as
// such; "OK" keeps what could not be read of the printer (its two-sided
// printing, its paper), and takes what the player set. A printer that names
// its papers keeps only one of them.
TEST(PrinterSetUp, ShowsWhatThePrintSystemSaidAndKeepsWhatItCouldNotRead) {
    const QString file = QString::fromUtf8("Skriv till fil (PDF)");
    PrintSystemView silent;  // did not answer
    PrintSystemView answered;
    answered.Answered = true;
    answered.Queues = {Queue("kontoret", true), Queue("hallen")};
    struct Case {
        const char* What;
        PrintSystemView PrintSystem;
        QString Had;
        QStringList Entries;
        QString Status;
        bool Note, TwoSided;
        PrintSides Kept;  // the sides after "OK" with nothing changed
        QPageSize::PageSizeId Paper;
    };
    const Case cases[] = {
        {"the print system does not answer",
         silent,
         "kontoret",
         {"kontoret", file},
         "Svarar inte",
         true,
         false,
         PrintSides::LongEdge,
         QPageSize::A5},
        {"the printer was deleted",
         answered,
         "borttagen",
         {"borttagen", "kontoret", "hallen", file},
         "Finns inte i utskriftssystemet",
         false,
         false,
         PrintSides::LongEdge,
         QPageSize::A5},
        {"a printer that prints on both sides",
         answered,
         "kontoret",
         {"kontoret", "hallen", file},
         "Klar",
         false,
         true,
         PrintSides::LongEdge,
         QPageSize::A4},
        {"a printer that prints on one side",
         answered,
         "hallen",
         {"kontoret", "hallen", file},
         "Klar",
         false,
         false,
         PrintSides::OneSided,
         QPageSize::A4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        PrinterChoice had;
        had.PrinterName = c.Had;
        had.Paper = QPageSize(QPageSize::A5);
        had.Copies = 3;
        had.Sides = PrintSides::LongEdge;
        SetUpShown shown;
        WhenPrinterSetUpUp([&](QDialog& d) {
            shown = ReadSetUp(d);
            d.accept();
        });
        const std::optional<PrinterChoice> chosen = RunPrinterSetup(had, c.PrintSystem, nullptr);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(shown.Entries, c.Entries);
        EXPECT_EQ(shown.Chosen, c.Had);
        EXPECT_EQ(shown.Status, c.Status);
        EXPECT_EQ(shown.NoteShown, c.Note);
        EXPECT_EQ(shown.TwoSidedShown, c.TwoSided);
        EXPECT_EQ(chosen->PrinterName, c.Had);
        EXPECT_TRUE(chosen->Paper.isEquivalentTo(QPageSize(c.Paper))) << chosen->Paper.name().toStdString();
        EXPECT_EQ(chosen->Copies, 3);
        EXPECT_EQ(chosen->Sides, c.Kept);
    }
}

// On a machine without printers the file is all the set-up offers: "OK"
// with nothing changed chooses it, so the next print asks for the file
// instead of opening the set-up again.
TEST(PrinterSetUp, OkOnTheOnlyEntryChoosesPrintingToAFile) {
    QtPrinter printer;  // the tests see no print system
    ASSERT_FALSE(printer.HasDestination());
    QString chosen;
    WhenPrinterSetUpUp([&](QDialog& d) {
        chosen = d.findChild<QComboBox*>("printerName")->currentText();
        d.accept();
    });
    ASSERT_TRUE(printer.Setup());
    EXPECT_EQ(chosen, QString::fromUtf8("Skriv till fil (PDF)"));
    EXPECT_TRUE(printer.HasDestination());
    EXPECT_TRUE(printer.PrintsToFile());
}

// A print system that takes the connection and never answers: every
// question comes back after the bound with no answer, and the event loop
// runs meanwhile (a timer fires during the wait), so the windows repaint.
TEST(PrintSystemWait, APrintSystemThatNeverAnswersHoldsNothingUpAndTheWindowsGoOn) {
    SilentPrintSystem silent;
    ASSERT_TRUE(silent.Listening());
    const ShortPrintSystemPatience patience(1500);
    struct Case {
        const char* What;
        std::function<void()> Ask;
    };
    const Case cases[] = {
        {"the question of the queue before a job", [] { EXPECT_EQ(AskQueue("kontoret"), QueueAnswer::NoAnswer); }},
        {"the hand-over of a job",
         [] {
             QueueJob job;
             job.PrinterName = "kontoret";
             job.Pdf = "%PDF-1.4";
             job.Paper = QPageSize(QPageSize::A4);
             EXPECT_EQ(SubmitJob(job), QueueAnswer::NoAnswer);
         }},
        {"the printers for the set-up", [] { EXPECT_FALSE(ReadPrintSystem().Answered); }},
        {"the default printer", [] { EXPECT_FALSE(QtPrinter().HasDestination()); }},
        {"the set-up, which opens saying so",
         [] {
             QtPrinter printer;
             SetUpShown shown;
             WhenPrinterSetUpUp([&](QDialog& d) { shown = ReadSetUp(d); });
             EXPECT_FALSE(printer.Setup());
             EXPECT_TRUE(shown.NoteShown);
             EXPECT_EQ(shown.Entries, QStringList{QString::fromUtf8("Skriv till fil (PDF)")});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const int before = silent.Connections();
        bool waiting = true, firedWhileWaiting = false;
        QTimer::singleShot(50, [&] { firedWhileWaiting = waiting; });
        QElapsedTimer clock;
        clock.start();
        c.Ask();
        waiting = false;
        // The toolkit's own questions waited a minute each; the bound is a
        // second and a half.
        EXPECT_LT(clock.elapsed(), 30000);
        EXPECT_TRUE(firedWhileWaiting) << "the event loop ran during the wait";
        EXPECT_GT(silent.Connections(), before) << "the print system was asked";
    }
}
