// Runs the GUI tests inside one application object made as the program makes
// it (the designed fonts' substitutes, the toolkit's texts in Swedish), with
// modal windows not waiting. `make test` and CTest run the program on a
// private virtual X server with the xcb platform (support/run_gui_tests.sh);
// started by hand without QT_QPA_PLATFORM it runs offscreen. The machine's
// print system is hidden from every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdio>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "support/Patience.h"
#include "support/XWindows.h"

// The print server the tests see: a socket that does not exist, whatever
// the developer's environment or the machine's client settings name, so no
// test reaches the machine's printers. A test that needs a print system
// starts one of its own and points to it.
constexpr const char* NoPrintServer = "/nonexistent/vindra-tests/cups.sock";

int main(int argc, char** argv) {
    qputenv("CUPS_SERVER", NoPrintServer);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vindra::VindraApplication app(argc, argv);
    vindra::Form::ModalHook() = [](vindra::Form&) {};
    // A window manager started beside the program that cannot say when it
    // manages the screen: the tests begin once it names itself there.
    if (!qEnvironmentVariableIsEmpty("VINDRA_AWAIT_WINDOW_MANAGER") &&
        !QTest::qWaitFor([] { return vindra::test::WindowManagerRuns(); }, vindra::test::PatientMs)) {
        std::fprintf(stderr, "No window manager took the screen over.\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
