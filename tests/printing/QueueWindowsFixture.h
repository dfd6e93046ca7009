#pragma once
// The windows made as at start over the real printer and a print system of
// the test's own (PrivatePrintSystem.h), a two-match system ready to print,
// and its queue chosen in the printer set-up as a player chooses it. A test
// prints with "Skriv" of the system printout and reads what the queue got.

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "PrintingWindowsFixture.h"
#include "PrivatePrintSystem.h"
#include "platform/QtServices.h"
#include "printing/Skriv.h"
#include "support/PrinterSetUpDriver.h"

namespace vindra::test {

class QueueWindows : public ::testing::Test {
protected:
    PrivatePrintSystem System;
    std::unique_ptr<SystemModel> Model = CreateModel();
    FakeServices Fakes;
    ScriptedDialogs& Dialogs = Fakes.Dialogs;
    QTemporaryDir Folder;
    std::unique_ptr<QtPrinter> Printer;
    std::unique_ptr<PlatformServices> Services;
    std::unique_ptr<AppContext> Ctx;

    void SetUp() override {
        if (!System.Error().empty()) {
            if (PrivatePrintSystem::MustStart()) FAIL() << "no print system of the test's own: " << System.Error();
            GTEST_SKIP() << "no print system of the test's own: " << System.Error();
        }
        Printer = std::make_unique<QtPrinter>();
        Services = std::make_unique<PlatformServices>(
            PlatformServices{Dialogs, *Printer, Fakes.Clock, Fakes.Random, Fakes.Work, Fakes.Browser});
        Ctx = std::make_unique<AppContext>(*Model, *Services);
        CreateAllWindows(*Ctx);
        Model->ProgramFolder = (QDir::toNativeSeparators(Folder.path()) + QDir::separator()).toStdString();
        MakeTwoMatchSystem(*Ctx);
        SetUpPrinter([](QDialog&) {});
    }
    void TearDown() override {
        if (Ctx) DestroyAllWindows(*Ctx);
    }

    // The player opens the set-up, chooses the queue, does act and confirms.
    void SetUpPrinter(const std::function<void(QDialog&)>& act) {
        auto seen = std::make_shared<bool>(false);
        WhenPrinterSetUpUp(
            [act](QDialog& d) {
                d.findChild<QComboBox*>("printerName")->setCurrentIndex(PrinterEntry(d, PrivatePrintSystem::Queue));
                act(d);
                d.accept();
            },
            seen);
        ASSERT_TRUE(Printer->Setup());
        ASSERT_TRUE(*seen);
        ASSERT_EQ(Printer->Choice().PrinterName, PrivatePrintSystem::Queue);
    }

    void Print() { Ctx->Skriva->Button3->Click(); }

    // Waits until the print system is done with its newest job: printed,
    // cancelled or aborted, none still waiting or held.
    [[nodiscard]] bool Settled() {
        return QTest::qWaitFor(
            [this] {
                const int state = System.NewestJobState();
                return state != IPP_JSTATE_PENDING && state != IPP_JSTATE_HELD && state != IPP_JSTATE_PROCESSING;
            },
            PatientMs);
    }
};

}  // namespace vindra::test
