// Printing to a printer of the print system, through a print system of the
// test's own (PrivatePrintSystem.h) and the real printer: every print button
// hands its job to the queue with the copies and orientation chosen, a
// paused queue holds it, and a queue that refuses jobs or a print system
// that has stopped or hangs, before the job or while it runs, is said
// instead of losing the printout, the windows going on meanwhile. The
// printer set-up offers the queue's copies, says a deleted queue, and
// changes nothing when cancelled, also while the print system is down.
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <utility>

#include "QueueWindowsFixture.h"
#include "mainwindow/Info.h"
#include "platform/QtServices.h"
#include "printing/Fyllkupong.h"
#include "printing/Skriv.h"
#include "support/Pictures.h"
#include "support/PrinterSetUpDriver.h"
#include "support/SilentPrintSystem.h"

namespace vindra::test {
namespace {

// The real printer, with an act of the test's own at the job's first text:
// what happens to the print system while a job runs.
class PrinterWithAnAct : public QtPrinter {
public:
    std::function<void()> AtFirstText;
    void TextOut(int x, int y, const QString& text) override {
        if (auto act = std::exchange(AtFirstText, nullptr)) act();
        QtPrinter::TextOut(x, y, text);
    }
};

class PrintSystem : public PrintSystemWindows<PrinterWithAnAct> {
protected:
    struct PrintButton {
        const char* Name;
        Button* Print;
    };
    std::vector<PrintButton> Buttons;

    void SetUp() override {
        if (!PrintSystemStarted()) return;
        MakeWindows();
        Ctx->Fyllikup->EnableCouponPrinting();
        Ctx->Fyllikup->Activate();
        Ctx->Skriva->CBRamen->SetChecked(true);
        Buttons = {
            {"Systemutskrift: Skriv", Ctx->Skriva->Button3},
            {"Fylla i kuponger: Skriv", Ctx->Fyllikup->Skrivknapp},
            {"Fylla i kuponger: Skriv en testkupong", Ctx->Fyllikup->Button4},
            {"Hur programmet används: Skriv", Ctx->InfoPgm->Button4},
        };
        SetUpPrinter();
    }
};

TEST_F(PrintSystem, EveryPrintButtonHandsItsJobToTheQueueAndARefusedOrStoppedOneIsSaid) {
    const QString refused = QString::fromUtf8("Utskriften kunde inte startas: skrivaren tar inte emot utskrifter.");
    for (const PrintButton& b : Buttons) {
        SCOPED_TRACE(b.Name);
        Dialogs.Clear();
        const qsizetype before = System.Documents().size();
        b.Print->Click();
        EXPECT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages.front().toStdString();
        ASSERT_EQ(System.Documents().size(), before + 1) << "the queue took the job";
        EXPECT_EQ(PrivatePrintSystem::Start(System.Documents().back()), "%PDF-");
        EXPECT_TRUE(Dialogs.FileDialogsOpened.empty()) << "a printer asks for no file";

        // A paused queue holds the job for later: not a failure.
        ASSERT_TRUE(System.Tool("cupsdisable"));
        b.Print->Click();
        EXPECT_TRUE(Dialogs.Messages.empty());
        EXPECT_EQ(System.Documents().size(), before + 2);
        EXPECT_EQ(System.NewestJobState(), IPP_JSTATE_PENDING);
        ASSERT_TRUE(System.Tool("cupsenable"));

        // A queue set to refuse jobs: said, nothing sent, and the printer
        // is ready for the next job once the queue takes jobs again.
        ASSERT_TRUE(System.Tool("cupsreject"));
        b.Print->Click();
        EXPECT_EQ(Dialogs.Messages, std::vector<QString>{refused});
        EXPECT_EQ(System.Documents().size(), before + 2);
        ASSERT_TRUE(System.Tool("cupsaccept"));
        b.Print->Click();
        EXPECT_EQ(Dialogs.Messages.size(), 1u);
        EXPECT_EQ(System.Documents().size(), before + 3);
    }

    // The print system stops while the program runs.
    System.Stop();
    for (const PrintButton& b : Buttons) {
        SCOPED_TRACE(b.Name);
        Dialogs.Clear();
        b.Print->Click();
        EXPECT_EQ(
            Dialogs.Messages,
            std::vector<QString>{QString::fromUtf8("Utskriften kunde inte startas: utskriftssystemet svarar inte.")});
        EXPECT_EQ(Printer->Choice().PrinterName, PrivatePrintSystem::Queue) << "the printer stays chosen";
    }
}

// Qt reports the job ended whatever the print system did with it: a queue
// that stops taking jobs, or a print system that stops, while the job is
// drawn loses it unless the hand-over is checked.
TEST_F(PrintSystem, AJobThePrintSystemDoesNotTakeAtItsEndIsSaid) {
    const QString refused = QString::fromUtf8("Utskriften kunde inte slutföras: skrivaren tar inte emot utskrifter.");
    for (const PrintButton& b : Buttons) {
        SCOPED_TRACE(b.Name);
        Dialogs.Clear();
        const qsizetype before = System.Documents().size();
        Printer->AtFirstText = [this] { ASSERT_TRUE(System.Tool("cupsreject")); };
        b.Print->Click();
        EXPECT_EQ(Dialogs.Messages, std::vector<QString>{refused});
        EXPECT_EQ(System.Documents().size(), before);
        ASSERT_TRUE(System.Tool("cupsaccept"));
        b.Print->Click();
        EXPECT_EQ(Dialogs.Messages.size(), 1u) << "the next job prints";
        EXPECT_EQ(System.Documents().size(), before + 1);
    }

    Dialogs.Clear();
    Printer->AtFirstText = [this] { System.Stop(); };
    Ctx->Skriva->Button3->Click();
    EXPECT_EQ(
        Dialogs.Messages,
        std::vector<QString>{QString::fromUtf8("Utskriften kunde inte slutföras: utskriftssystemet svarar inte.")});
}

// What the set-up shows of a queue, read from the real dialog: its copies
// and their number applied, and the job printed so; for a file no copies. A
// queue deleted from the print system is said as such. "Avbryt" leaves the
// printer exactly as it was, also when the print system has stopped.
TEST_F(PrintSystem, TheSetUpOffersTheQueuesCopiesSaysADeletedQueueAndItsCancelChangesNothing) {
    bool copiesShown = true, fileCopiesShown = true;
    WhenPrinterSetUpUp([&](QDialog& d) {
        auto* printers = d.findChild<QComboBox*>("printerName");
        auto* copies = d.findChild<QSpinBox*>("copies");
        ASSERT_NE(copies, nullptr);
        EXPECT_EQ(printers->currentText(), PrivatePrintSystem::Queue);
        EXPECT_EQ(d.findChild<QLabel*>("printerStatus")->text(), "Klar");
        copiesShown = copies->isVisible();
        EXPECT_TRUE(d.grab().save(PicturePath("Skrivarval-skrivare.png")));
        printers->setCurrentIndex(PrinterEntry(d, QString()));
        fileCopiesShown = copies->isVisible();
        printers->setCurrentIndex(PrinterEntry(d, PrivatePrintSystem::Queue));
        copies->setValue(2);
        d.findChild<QRadioButton*>("landscape")->click();
        d.accept();
    });
    ASSERT_TRUE(Printer->Setup());
    EXPECT_TRUE(copiesShown);
    EXPECT_FALSE(fileCopiesShown) << "a file gets no copies";
    EXPECT_EQ(Printer->Choice().Copies, 2);
    EXPECT_FALSE(Printer->Portrait());
    Ctx->Skriva->Button3->Click();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(System.NewestJobAttribute("copies"), "2");
    EXPECT_EQ(System.NewestJobAttribute("orientation-requested"), "landscape");
    EXPECT_EQ(System.NewestJobAttribute("sides"), "one-sided");

    const auto settings = [this] { return std::make_pair(Printer->Choice(), Printer->OutputFile()); };
    const auto chosen = settings();
    ASSERT_TRUE(System.Tool("lpadmin", {"-x", PrivatePrintSystem::Queue}));
    for (bool running : {true, false}) {
        SCOPED_TRACE(running ? "print system running" : "print system stopped");
        if (!running) System.Stop();
        // The player changes everything, then cancels.
        auto seen = std::make_shared<bool>(false);
        QString status;
        WhenPrinterSetUpUp(
            [&status](QDialog& d) {
                if (auto* label = d.findChild<QLabel*>("printerStatus")) status = label->text();
                if (auto* printers = d.findChild<QComboBox*>("printerName"))
                    printers->setCurrentIndex(PrinterEntry(d, QString()));
                if (auto* portrait = d.findChild<QRadioButton*>("portrait")) portrait->click();
                QTest::keyClick(&d, Qt::Key_Escape);
            },
            seen, true);
        EXPECT_FALSE(Printer->Setup());
        EXPECT_TRUE(*seen);
        EXPECT_EQ(status, QString::fromUtf8(running ? "Finns inte i utskriftssystemet" : "Svarar inte"));
        EXPECT_TRUE(settings() == chosen);
        EXPECT_TRUE(Printer->HasDestination()) << "the next print does not open the set-up first";
    }
}

// A print system that hangs (it takes the connection and answers nothing)
// holds the program for the bound at most, the windows going on meanwhile
// (a timer fires during the wait): before a job, at the job's hand-over, and
// in the set-up, which opens with the printer it had and says that the
// print system does not answer.
TEST_F(PrintSystem, APrintSystemThatHangsIsSaidWithinTheBoundWhileTheWindowsGoOn) {
    const ShortPrintSystemPatience patience(2000);
    struct Case {
        const char* What;
        std::function<void()> Act;
        QString Said;
    };
    const Case cases[] = {
        {"before the job", [this] { System.Pause(); },
         QString::fromUtf8("Utskriften kunde inte startas: utskriftssystemet svarar inte.")},
        {"while the job is drawn", [this] { Printer->AtFirstText = [this] { System.Pause(); }; },
         QString::fromUtf8("Utskriften kunde inte slutföras: utskriftssystemet svarar inte.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Dialogs.Clear();
        c.Act();
        bool waiting = true, firedWhileWaiting = false;
        QTimer::singleShot(50, [&] { firedWhileWaiting = waiting; });
        QElapsedTimer clock;
        clock.start();
        Ctx->Skriva->Button3->Click();
        waiting = false;
        EXPECT_LT(clock.elapsed(), 60000) << "the toolkit waited a minute a question";
        EXPECT_TRUE(firedWhileWaiting);
        EXPECT_EQ(Dialogs.Messages, std::vector<QString>{c.Said});
        System.Resume();
    }

    System.Pause();
    QStringList entries;
    bool noteShown = false, waiting = true, firedWhileWaiting = false;
    QTimer::singleShot(50, [&] { firedWhileWaiting = waiting; });
    WhenPrinterSetUpUp([&](QDialog& d) {
        waiting = false;
        auto* printers = d.findChild<QComboBox*>("printerName");
        for (int i = 0; i < printers->count(); ++i) entries << printers->itemText(i);
        auto* note = d.findChild<QLabel*>("printSystemNote");
        noteShown = note && note->isVisible();
        d.accept();
    });
    const PrinterChoice before = Printer->Choice();
    EXPECT_TRUE(Printer->Setup());
    EXPECT_TRUE(firedWhileWaiting);
    EXPECT_EQ(entries, (QStringList{PrivatePrintSystem::Queue, QString::fromUtf8("Skriv till fil (PDF)")}));
    EXPECT_TRUE(noteShown);
    EXPECT_TRUE(Printer->Choice() == before) << "OK keeps what could not be read";
    System.Resume();
}

// A job the print system creates and whose document it then refuses (here a
// document larger than the scheduler takes) is said, and the job left
// without its document is cancelled, not left waiting in the queue.
// A print system that takes requests of at most 4 KB.
class PrintSystemJob : public PrintSystemAlone {
protected:
    PrintSystemJob() : PrintSystemAlone("MaxRequestSize 4k\n") {}
};

TEST_F(PrintSystemJob, ADocumentRefusedAfterItsJobWasCreatedIsSaidAndTheJobCancelled) {
    QueueJob job;
    job.PrinterName = PrivatePrintSystem::Queue;
    job.Title = "Systemutskrift";
    job.Pdf = "%PDF-1.4\n" + QByteArray(64 * 1024, 'x');
    job.Paper = QPageSize(QPageSize::A4);
    EXPECT_EQ(SubmitJob(job), QueueAnswer::NotTaken);
    EXPECT_EQ(QueueFailureCause(QueueAnswer::NotTaken),
              QString::fromUtf8("utskriftssystemet tog inte emot utskriften"));
    EXPECT_TRUE(System.Documents().isEmpty());
    EXPECT_EQ(System.NewestJobState(), IPP_JSTATE_CANCELED);
}

}  // namespace
}  // namespace vindra::test
