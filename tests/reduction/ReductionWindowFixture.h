#pragma once
// Every window made as at start, the main window shown, and the long
// algorithms' run with scripted random draws and clicks, so that a reduction
// run through the windows is known in advance. Systems are made the way the
// player makes them: marks on the main window and "Konstruera system".

#include <QApplication>
#include <QDir>
#include <QTest>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>

#include "coordination/PlatformLongRun.h"
#include "mainwindow/MainWindowFixture.h"
#include "printing/Fyllkupong.h"
#include "reduction/Poeng.h"
#include "reduction/Reduc.h"

namespace vindra::test {

// The real run over the platform with the two inputs of a run scripted.
class ScriptedRun : public PlatformLongRun {
public:
    using PlatformLongRun::PlatformLongRun;
    std::deque<int> Draws;       // served first, in order
    std::mt19937 Generator{11};  // then draws from this
    std::set<int> ClicksAt;      // click checks (from 1) that find a press
    int ChecksMade = 0;
    // A run that draws past this has gone wrong: it fails instead of hanging.
    int DrawCap = 5'000'000;
    int DrawsMade = 0;

    int Uniform(int n) override {
        if (++DrawsMade > DrawCap) throw std::runtime_error("the run drew more than its cap");
        if (!Draws.empty()) {
            const int r = Draws.front();
            Draws.pop_front();
            return r;
        }
        return std::uniform_int_distribution<int>(0, n - 1)(Generator);
    }
    bool StopRequested() override { return ClicksAt.count(++ChecksMade) != 0; }
};

class ReductionWindowTest : public MainWindowTest {
protected:
    std::unique_ptr<ScriptedRun> Run;
    TReducera* R = nullptr;
    TPoengf* P = nullptr;

    void SetUp() override {
        MainWindowTest::SetUp();
        Run = std::make_unique<ScriptedRun>(Ctx.Services);
        Ctx.Run = Run.get();
        R = Ctx.Reducera;
        P = Ctx.Poengf;
    }

    static QString N(int n) { return QString::number(n); }
    Edit* Cell(int team, int goal) { return R->E[team][goal]; }

    // Ten rows of two matches: team 1 on goals 0..4, team 2 on 0..1 (letter
    // A), teams 3 and 4 on goal 0 (letter B), computed by "Konstruera system".
    void ComputeTenRows() {
        UseMatches(2);
        for (int g = 0; g <= 4; ++g) Mark(1, g, 1);
        for (int g = 0; g <= 1; ++g) Mark(2, g, 1);
        Mark(3, 0, 2);
        Mark(4, 0, 2);
        Btn("Button13")->Click();
        ASSERT_EQ(Model->RowCount, 10);
    }

    // "Minska antalet kup." on the main window, as the player builds the
    // coupons of the current rows: "Skriva kopior" and the coupon-filling
    // window's print button become enabled.
    void BuildCoupons() {
        Btn("KnappMinskaKup")->Click();
        ASSERT_EQ(Model->CouponsBuilt, 1);
        ASSERT_TRUE(W->Knappkopior->isEnabled());
        ASSERT_TRUE(Ctx.Fyllikup->Skrivknapp->isEnabled());
    }

    // "Reducera, se kryssfördelningar": the window is shown modally and,
    // becoming active, runs its activation.
    void OpenReductionWindow() {
        ModalShown.clear();
        Btn("Knappreducera")->Click();
        ASSERT_EQ(ModalShown.size(), 1u);
        ASSERT_EQ(ModalShown.front(), R);
        R->Show();
        // The toolkit's own activation, where the platform delivers one, and
        // the activation as it runs when the window becomes active.
        QCoreApplication::processEvents();
        R->Activate();
    }

    // Typing as the player does: the text selected and replaced key by key.
    static void TypeInto(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, text);
    }
    // Leaving a cell as the player does: the focus moves on.
    static void Leave(Edit* e, QWidget* next) {
        const bool hadFocus = e->hasFocus();
        next->setFocus();
        // Without an active window the focus does not move: leave by hand.
        if (!hadFocus || e->hasFocus()) e->Exit();
    }

    static void SavePicture(QWidget* w, const QString& name) {
        QCoreApplication::processEvents();
        QDir dir(QDir::current().filePath("../pictures"));
        dir.mkpath(".");
        EXPECT_TRUE(w->grab().save(dir.filePath(name + ".png"))) << name.toStdString();
    }
};

}  // namespace vindra::test
