// The main window under real key and mouse events, and the services its
// host hands to the long loops.
#include <gtest/gtest.h>

#include <QTest>

#include "MainWindowFixture.h"

using namespace vindra;
using vindra::test::MainWindowTest;

TEST_F(MainWindowTest, AGameNumberTypedAndFollowedByKonstrueraSystemIsTaken) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    Edit* number = Ed("EVindranr");
    QTest::mouseClick(number, Qt::LeftButton);
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(number, "7");
    QTest::mouseClick(Btn("Button13"), Qt::LeftButton);
    EXPECT_EQ(Model->GameNumber, 7);
    EXPECT_EQ(number->Text(), "7");
}

TEST_F(MainWindowTest, TheHostHandsLongLoopsTheScriptedCheckAndDraws) {
    EngineHost& host = *Ctx.Host;
    Fakes.Work.PressAtCheck = 3;
    int steps = 0;
    {
        LongWorkScope scope(Fakes.Work);
        while (!host.LeftButtonPressed()) ++steps;
        EXPECT_TRUE(Fakes.Work.Busy());
    }
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(Fakes.Work.Busy());

    Fakes.Random.Draws = {4, 9};
    EXPECT_EQ(host.UniformRandom(6), 4);
    EXPECT_EQ(host.UniformRandom(6), 3);  // 9 reduced into 0..5
    EXPECT_EQ(Fakes.Random.Ranges, (std::vector<int>{6, 6}));
}
