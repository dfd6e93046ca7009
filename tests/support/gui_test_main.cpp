// Runs the GUI tests inside one application object, with the designed fonts'
// substitutes installed and modal windows not waiting. Offscreen unless
// QT_QPA_PLATFORM names another platform (xcb under a real X server).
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
