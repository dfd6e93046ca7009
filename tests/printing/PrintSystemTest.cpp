// Printing to a printer of the print system, through a print system of the
// test's own (PrivatePrintSystem.h) and the real Qt printer: every print
// button hands its job to the queue, a paused queue holds it, and a queue
// that refuses jobs or a print system that has stopped, before the job or
// while it runs, is said instead of losing the printout. The printer set-up
// offers the queue's copies and changes nothing when cancelled, also while
// the print system is down.
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>
#include <utility>

#include "PrinterSetUpDriver.h"
#include "PrintingWindowsFixture.h"
#include "PrivatePrintSystem.h"
#include "mainwindow/Info.h"
#include "platform/QtServices.h"
#include "printing/Fyllkupong.h"
#include "printing/Skriv.h"
#include "support/Pictures.h"

namespace vindra::test {
namespace {

// The Qt printer, with an act of the test's own at the job's first text:
// what happens to the print system while a job runs.
class PrinterWithAnAct : public QtPrinter {
public:
    std::function<void()> AtFirstText;
    void TextOut(int x, int y, const QString& text) override {
        if (auto act = std::exchange(AtFirstText, nullptr)) act();
        QtPrinter::TextOut(x, y, text);
    }
};

class PrintSystem : public ::testing::Test {
protected:
    PrivatePrintSystem System;
    std::unique_ptr<SystemModel> Model = CreateModel();
    FakeServices Fakes;
    ScriptedDialogs& Dialogs = Fakes.Dialogs;
    QTemporaryDir Folder;
    std::unique_ptr<PrinterWithAnAct> Printer;
    std::unique_ptr<PlatformServices> Services;
    std::unique_ptr<AppContext> Ctx;

    struct PrintButton {
        const char* Name;
        Button* Print;
    };
    std::vector<PrintButton> Buttons;

    void SetUp() override {
        if (!System.Error().empty()) GTEST_SKIP() << "no print system of the test's own: " << System.Error();
        Printer = std::make_unique<PrinterWithAnAct>();
        Services = std::make_unique<PlatformServices>(
            PlatformServices{Dialogs, *Printer, Fakes.Clock, Fakes.Random, Fakes.Work, Fakes.Browser});
        Ctx = std::make_unique<AppContext>(*Model, *Services);
        CreateAllWindows(*Ctx);
        Model->ProgramFolder = (QDir::toNativeSeparators(Folder.path()) + QDir::separator()).toStdString();
        MakeTwoMatchSystem(*Ctx);
        Ctx->Fyllikup->EnableCouponPrinting();
        Ctx->Fyllikup->Activate();
        Ctx->Skriva->CBRamen->SetChecked(true);
        Buttons = {
            {"Systemutskrift: Skriv", Ctx->Skriva->Button3},
            {"Fylla i kuponger: Skriv", Ctx->Fyllikup->Skrivknapp},
            {"Fylla i kuponger: Skriv en testkupong", Ctx->Fyllikup->Button4},
            {"Hur programmet används: Skriv", Ctx->InfoPgm->Button4},
        };
        ChooseTheQueue();
    }
    void TearDown() override {
        if (Ctx) DestroyAllWindows(*Ctx);
    }

    // The player chooses the queue in the set-up and confirms.
    void ChooseTheQueue() {
        auto seen = std::make_shared<bool>(false);
        WhenPrinterSetUpUp(
            [](QDialog& d) {
                d.findChild<QComboBox*>("printerName")->setCurrentIndex(PrinterEntry(d, PrivatePrintSystem::Queue));
                d.accept();
            },
            seen);
        ASSERT_TRUE(Printer->Setup());
        ASSERT_TRUE(*seen);
        ASSERT_EQ(Printer->Device().outputFormat(), QPrinter::NativeFormat);
        ASSERT_EQ(Printer->Device().printerName(), PrivatePrintSystem::Queue);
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
        EXPECT_EQ(Printer->Device().printerName(), PrivatePrintSystem::Queue) << "the printer stays chosen";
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
// and their number applied; for a file no copies. "Avbryt" leaves the
// printer exactly as it was, also when the print system has stopped.
TEST_F(PrintSystem, TheSetUpOffersTheQueuesCopiesAndItsCancelChangesNothing) {
    bool copiesShown = true, fileCopiesShown = true;
    WhenPrinterSetUpUp([&](QDialog& d) {
        auto* printers = d.findChild<QComboBox*>("printerName");
        auto* copies = d.findChild<QSpinBox*>("copies");
        ASSERT_NE(copies, nullptr);
        EXPECT_EQ(printers->currentText(), PrivatePrintSystem::Queue);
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
    EXPECT_EQ(Printer->Device().copyCount(), 2);
    EXPECT_FALSE(Printer->Portrait());

    struct Settings {
        QPrinter::OutputFormat Format;
        QString Name, File;
        QPageLayout Layout;
        int Copies;
        bool operator==(const Settings&) const = default;
    };
    const auto settings = [this] {
        QPrinter& p = Printer->Device();
        return Settings{p.outputFormat(), p.printerName(), p.outputFileName(), p.pageLayout(), p.copyCount()};
    };
    const Settings chosen = settings();
    for (bool running : {true, false}) {
        SCOPED_TRACE(running ? "print system running" : "print system stopped");
        if (!running) System.Stop();
        // The player changes everything, then cancels.
        auto seen = std::make_shared<bool>(false);
        WhenPrinterSetUpUp(
            [](QDialog& d) {
                if (auto* printers = d.findChild<QComboBox*>("printerName"))
                    printers->setCurrentIndex(PrinterEntry(d, QString()));
                if (auto* portrait = d.findChild<QRadioButton*>("portrait")) portrait->click();
                QTest::keyClick(&d, Qt::Key_Escape);
            },
            seen, true);
        EXPECT_FALSE(Printer->Setup());
        EXPECT_TRUE(*seen);
        EXPECT_TRUE(settings() == chosen);
        EXPECT_TRUE(Printer->HasDestination()) << "the next print does not open the set-up first";
    }
}

}  // namespace
}  // namespace vindra::test
