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

// A test without a print system of its own fails where one must start (CI)
// and is skipped elsewhere; the caller returns when either happened.
inline void RequirePrintSystem(const PrivatePrintSystem& system) {
    if (system.Error().empty()) return;
    if (PrivatePrintSystem::MustStart())
        ADD_FAILURE() << "no print system of the test's own: " << system.Error();
    else
        GTEST_SKIP() << "no print system of the test's own: " << system.Error();
}

// A print system of the test's own and nothing more. Without one the test
// fails where one must start (CI) and is skipped elsewhere.
class PrintSystemAlone : public ::testing::Test {
protected:
    // settings: more lines of the scheduler's configuration.
    explicit PrintSystemAlone(const std::string& settings = std::string()) : System(settings) {}
    void SetUp() override {
        if (System.Error().empty()) return;
        if (PrivatePrintSystem::MustStart()) FAIL() << "no print system of the test's own: " << System.Error();
        GTEST_SKIP() << "no print system of the test's own: " << System.Error();
    }
    PrivatePrintSystem System;
};

// The windows made as at start over a real printer and the test's scripted
// dialogs, with a two-match system ready to print in a fresh program folder;
// gone again with it.
class WindowsOverPrinter {
public:
    WindowsOverPrinter(SystemModel& model, FakeServices& fakes, Printer& printer)
        : services_{fakes.Dialogs, printer, fakes.Clock, fakes.Random, fakes.Work, fakes.Browser},
          ctx_(model, services_) {
        CreateAllWindows(ctx_);
        model.ProgramFolder = (QDir::toNativeSeparators(folder_.path()) + QDir::separator()).toStdString();
        MakeTwoMatchSystem(ctx_);
    }
    ~WindowsOverPrinter() { DestroyAllWindows(ctx_); }
    WindowsOverPrinter(const WindowsOverPrinter&) = delete;
    WindowsOverPrinter& operator=(const WindowsOverPrinter&) = delete;
    AppContext& Ctx() { return ctx_; }

private:
    QTemporaryDir folder_;
    PlatformServices services_;
    AppContext ctx_;
};

// A print system of the test's own, and the windows over a real printer of
// type P, made by MakeWindows once the test has set the print system up.
template <typename P>
class PrintSystemWindows : public ::testing::Test {
protected:
    PrivatePrintSystem System;
    std::unique_ptr<SystemModel> Model = CreateModel();
    FakeServices Fakes;
    ScriptedDialogs& Dialogs = Fakes.Dialogs;
    std::unique_ptr<P> Printer;
    std::unique_ptr<WindowsOverPrinter> Windows;
    AppContext* Ctx = nullptr;

    // False when the test has failed or is skipped for want of one.
    bool PrintSystemStarted() {
        RequirePrintSystem(System);
        return !this->HasFailure() && !this->IsSkipped();
    }
    void MakeWindows() {
        Printer = std::make_unique<P>();
        Windows = std::make_unique<WindowsOverPrinter>(*Model, Fakes, *Printer);
        Ctx = &Windows->Ctx();
    }

    // The player opens the set-up, chooses the queue, does act and confirms.
    void SetUpPrinter(const std::function<void(QDialog&)>& act = [](QDialog&) {}) {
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
};

// The windows over the real printer, with the queue chosen in the set-up.
class QueueWindows : public PrintSystemWindows<QtPrinter> {
protected:
    void SetUp() override {
        if (!PrintSystemStarted()) return;
        MakeWindows();
        SetUpPrinter();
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
