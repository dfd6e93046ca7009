// The main window under real key and mouse events, and the services the
// long loops' run hands them once the main window exists.
#include <gtest/gtest.h>

#include <QTest>

#include "MainWindowFixture.h"
#include "model/LongRun.h"
#include "support/Patience.h"

using namespace vindra;
using vindra::test::MainWindowTest;

TEST_F(MainWindowTest, AGameNumberTypedAndFollowedByKonstrueraSystemIsTaken) {
    ASSERT_TRUE(vindra::test::WaitUntilActive(*W));
    Edit* number = Ed("EVindranr");
    QTest::mouseClick(number, Qt::LeftButton);
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(number, "7");
    QTest::mouseClick(Btn("Button13"), Qt::LeftButton);
    EXPECT_EQ(Model->GameNumber, 7);
    EXPECT_EQ(number->Text(), "7");
}

TEST_F(MainWindowTest, TheRunHandsLongLoopsTheScriptedCheckAndDraws) {
    LongRun& run = *Ctx.Run;
    Fakes.Work.PressAtCheck = 3;
    int steps = 0;
    {
        LongWorkScope scope(Fakes.Work);
        while (!run.StopRequested()) ++steps;
        EXPECT_TRUE(Fakes.Work.Busy());
    }
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(Fakes.Work.Busy());

    Fakes.Random.Draws = {4, 9};
    EXPECT_EQ(run.Uniform(6), 4);
    EXPECT_EQ(run.Uniform(6), 3);  // 9 reduced into 0..5
    EXPECT_EQ(Fakes.Random.Ranges, (std::vector<int>{6, 6}));
}
