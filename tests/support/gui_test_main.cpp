// Runs the GUI tests inside one application object made as the program makes
// it (the designed fonts' substitutes, the toolkit's texts in Swedish), with
// modal windows not waiting. `make test` and CTest run the program on a
// private virtual X server with the xcb platform (support/run_gui_tests.sh);
// started by hand without QT_QPA_PLATFORM it runs offscreen.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Application.h"
#include "platform/Controls.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vindra::VindraApplication app(argc, argv);
    vindra::Form::ModalHook() = [](vindra::Form&) {};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
