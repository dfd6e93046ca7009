// The draw programme against the fake operator server: the fetch, the choice
// of a row by click and double-click, what a choice writes into the other
// windows and the model, and the failures.
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <string>

#include "conditions/Gvillkor.h"
#include "conditions/Matchvlk.h"
#include "context/Palette.h"
#include "coordination/PublicDistributionFetch.h"
#include "operator/Admin.h"
#include "operator/OperatorWindowsFixture.h"
#include "operator/Retta.h"
#include "platform/HttpClient.h"
#include "printing/Skriv.h"
#include "reduction/Reduc.h"
#include "support/Patience.h"

namespace vindra {
namespace {

using test::FakeOperatorServer;
using test::FakeResponse;
using test::FixtureDraw;
using test::NumberedDraw;
using test::NumberedMatch;
using test::ServerIdentity;

// The status text the programme must show whenever a fetch brings no usable draws: an empty
// answer, a server failure, or a missing setting.
const QString Failed = QString::fromUtf8("Hämtningen misslyckades.");

QString Q(const std::string& s) { return QString::fromStdString(s); }

class DrawProgrammeTest : public test::OperatorWindowsTest {
protected:
    // The name the fixture gives numbered match m, as the programme is expected to show it.
    QString Name(int m) const { return Q(NumberedMatch(m).Name); }
};

// The fixture serves three draws with two, three and four matches, so LM31, LM41 and LM42 stay
// empty while LM43 is filled. Rows 4 to 10 stay blank. LNr shows each draw's game number with a
// leading space; draw 2's " 10" matches the GameNumber 10 set when it is chosen.
TEST_F(DrawProgrammeTest, AFetchFillsTheRowsAndForgetsTheChosenDraw) {
    Model->SelectedDraw = 2;
    Fetch();

    EXPECT_EQ(Model->DrawListCount, 3);
    EXPECT_EQ(Model->SelectedDraw, 0);
    EXPECT_EQ(Model->DistributionFetched, 1);
    EXPECT_EQ(Cell("LStatus")->Caption(), "");
    EXPECT_FALSE(Fakes.Work.Busy()) << "the hourglass is gone";
    const struct {
        const char* Label;
        QString Text;
    } cells[] = {
        {"LNr1", " 3"},         {"LNr2", " 10"},      {"LNr3", " 1"},      {"LM11", Name(1)},
        {"LM21", Name(2)},      {"LM31", ""},         {"LM41", ""},        {"LM32", Name(3)},
        {"LM42", ""},           {"LM43", Name(4)},    {"oms1", "1234567"}, {"Lss1", "2024-01-12   15:59"},
        {"LSport1", "Fotboll"}, {"Lstart1", "01-05"}, {"LNr4", ""},        {"LM110", ""},
        {"oms10", ""},          {"Lss10", ""},
    };
    for (const auto& c : cells) EXPECT_EQ(Cell(c.Label)->Caption(), c.Text) << c.Label;

    // Exactly one request is sent, carrying the access key in its query and the expected Accept
    // header.
    const auto requests = Server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Path, FakeOperatorServer::DrawListPath);
    EXPECT_EQ(requests[0].Query, std::string("accesskey=") + FakeOperatorServer::AccessKey);
    EXPECT_EQ(requests[0].Header("Accept"), "text/html, */*");
}

// Draw 2 has three matches while the system has four, so choosing it resets the whole system
// without asking: marks, Stake and rows return to their defaults. After the reset, the draw's game
// and draw numbers are written. The goal limits follow the match count at 20 total and 10 per side
// per match, so 3 matches give 60, 30 and 30 against the default 80, 40 and 40.
TEST_F(DrawProgrammeTest, AThreeMatchDrawAtFourMatchesClearsTheSystemAndBringsItsNamesAndShares) {
    Fetch();
    Mark(1, 0, 1);
    Model->Stake = 5;
    PretendRows();
    ASSERT_EQ(Model->MatchCount, 4);

    ClickOn("LM12");

    EXPECT_TRUE(Dialogs.Questions.empty()) << "no question";
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(Model->SelectedDraw, 2);
    EXPECT_EQ(Model->MatchCount, 3);
    EXPECT_EQ(Model->GoalMarks[1][0], 0) << "the whole system was reset";
    EXPECT_EQ(Model->Stake, 1);
    EXPECT_EQ(Model->RowCount, 0);
    EXPECT_EQ(Model->GameNumber, 10);
    EXPECT_EQ(W->EVindranr->Text(), "10");
    EXPECT_EQ(Model->DrawNumber, 123456);
    EXPECT_EQ(W->EMaxmal->Text(), "60");
    EXPECT_EQ(W->EMaxmalH->Text(), "30");
    EXPECT_EQ(W->EMaxmalB->Text(), "30");
    EXPECT_EQ(Model->TotalGoalsMax, 60);
    EXPECT_EQ(Model->HomeGoalsMax, 30);
    EXPECT_EQ(Model->AwayGoalsMax, 30);
    EXPECT_EQ(W->Ring[3]->Brush(), colors::Aqua);
    EXPECT_EQ(W->Ring[4]->Brush(), colors::White);
    EXPECT_TRUE(W->SLetter[1][6]->isEnabled());
    EXPECT_FALSE(W->SLetter[1][7]->isEnabled());
    EXPECT_TRUE(Ctx.Gruppvillkor->LAntalm[3]->isEnabled());
    EXPECT_FALSE(Ctx.Gruppvillkor->LAntalm[4]->isEnabled());

    // The names in three windows; a match the draw lacks is titled in the
    // other windows, and the main window shows the stored (empty) name.
    for (int m = 1; m <= MaxMatches; ++m) {
        const QString name = m <= 3 ? Name(m) : "Match 4";
        EXPECT_EQ(W->LMatch[m]->Caption(), m <= 3 ? Name(m) : QString()) << m;
        EXPECT_EQ(Ctx.Rett->LMatch[m]->Caption(), name) << m;
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(Ctx.MatchvillkorF->LV[k][m]->Caption(), name) << k << m;
    }
    // The shares in two windows and the model; teams of no match are empty.
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            // Odd teams are home sides. Team 5 belongs to match 3 and team 7 to match 4, which
            // this draw lacks, so team 7 expects empty captions and a share of 0.
            const int m = (t + 1) / 2;
            const std::string text = m <= 3 ? (t % 2 ? NumberedMatch(m).Home[g] : NumberedMatch(m).Away[g]) : "";
            EXPECT_EQ(W->K[t][g]->Caption(), Q(text)) << t << " " << g;
            EXPECT_EQ(Ctx.Reducera->K[t][g]->Caption(), Q(text)) << t << " " << g;
            EXPECT_EQ(Model->PublicDistribution[t][g], text.empty() ? 0 : std::stoi(text)) << t << " " << g;
        }
    // Every cell of the chosen row turns yellow; cells of other rows stay white.
    for (const char* chosen : {"LNr2", "LM12", "LM42", "oms2", "Lss2", "LSport2", "Lstart2"})
        EXPECT_EQ(Cell(chosen)->Color(), colors::Yellow) << chosen;
    for (const char* other : {"LNr1", "LM13", "Lstart3"}) EXPECT_EQ(Cell(other)->Color(), colors::White) << other;
}

// Draw 3 has four matches, like the system. Clicking it again through another of its cells
// discards the rows but keeps the marks, the fetched distribution and the ticked CBFolket box.
TEST_F(DrawProgrammeTest, TheSameDrawAgainKeepsTheDistributionButDiscardsTheRows) {
    Fetch();
    ClickOn("LNr3");  // four matches, as the system has: no reset
    Mark(1, 2, 2);
    FetchPublicDistribution(Ctx);
    ASSERT_TRUE(Ctx.Skriva->CBFolket->isEnabled());
    Ctx.Skriva->CBFolket->SetChecked(true);
    PretendRows();

    ClickOn("Lstart3");

    EXPECT_EQ(Model->RowCount, 0) << "the rows are discarded";
    EXPECT_EQ(Model->GoalMarks[1][2], 2) << "the marks stay";
    EXPECT_TRUE(Ctx.Skriva->CBFolket->isEnabled()) << "the distribution was not cleared";
    EXPECT_TRUE(Ctx.Skriva->CBFolket->Checked());
    EXPECT_EQ(W->K[1][2]->Color(), colors::Yellow);
    EXPECT_EQ(W->K[1][2]->Caption(), Q(NumberedMatch(1).Home[2]));
}

TEST_F(DrawProgrammeTest, AnotherDrawOfTheSameCountKeepsTheMarksColours) {
    // Both draws have four matches; the second's first home share is changed to 33 so that its
    // shares can be told apart from the first's.
    FixtureDraw first = NumberedDraw(4, "111", 2), second = NumberedDraw(4, "222", 5);
    second.Matches[0].Home[0] = "33";
    ServeDraws({first, second});
    Fetch();
    Mark(1, 0, 1);
    ClickOn("LNr1");
    ClickOn("LSport2");

    // Switching between draws of equal size keeps the marks and their colours, shows the new
    // draw's shares and disables CBFolket.
    EXPECT_EQ(Model->SelectedDraw, 2);
    EXPECT_EQ(Model->GameNumber, 5);
    EXPECT_EQ(Model->DrawNumber, 222);
    EXPECT_EQ(Model->GoalMarks[1][0], 1);
    EXPECT_EQ(W->K[1][0]->Color(), colors::Fuchsia) << "a marked goal keeps its letter's colour";
    EXPECT_EQ(W->K[1][1]->Color(), palette::MainBackground);
    EXPECT_EQ(W->K[1][0]->Caption(), "33");
    EXPECT_EQ(Model->PublicDistribution[1][0], 33);
    EXPECT_FALSE(Ctx.Skriva->CBFolket->isEnabled());
}

// Only rows up to DrawListCount react. Row 5 is beyond the three fetched draws, so clicks there
// change nothing and a double-click only hides the window.
TEST_F(DrawProgrammeTest, ARowBeyondTheDrawsIsInertAndItsDoubleClickOnlyCloses) {
    Fetch();
    ClickOn("LNr5");
    ClickOn("omsCell7");
    EXPECT_EQ(Model->SelectedDraw, 0);
    EXPECT_EQ(Cell("LNr5")->Color(), colors::White);

    DoubleClickOn("LM15");
    EXPECT_FALSE(P->isVisible());
    EXPECT_EQ(Model->SelectedDraw, 0);
    EXPECT_EQ(Model->MatchCount, 4);

    // A double-click on a fetched row chooses it and closes; the blank cell
    // behind the turnover chooses too.
    P->Show();
    // Draw 1 has two matches, so choosing it sets MatchCount to 2; choosing draw 3 restores 4.
    ClickOn("omsCell1");
    EXPECT_EQ(Model->SelectedDraw, 1);
    EXPECT_EQ(Model->MatchCount, 2);
    DoubleClickOn("LNr3");
    EXPECT_FALSE(P->isVisible());
    EXPECT_EQ(Model->SelectedDraw, 3);
    EXPECT_EQ(Model->MatchCount, 4);
    EXPECT_TRUE(Dialogs.Messages.empty());

    // An answer without draws: the old rows still show and cannot be chosen.
    P->Show();
    // An answer with an empty draw list counts as a failure. DrawListCount drops to 0 while the
    // old captions remain, so row 1 is now beyond the count and cannot be chosen.
    FakeResponse empty;
    empty.Body = "{\"draws\":[]}";
    Server->Serve("GET", FakeOperatorServer::DrawListPath, empty, true);
    Fetch();
    EXPECT_EQ(Cell("LStatus")->Caption(), Failed);
    EXPECT_EQ(Model->DrawListCount, 0);
    EXPECT_EQ(Cell("LNr1")->Caption(), " 3");
    ClickOn("LNr1");
    EXPECT_EQ(Model->SelectedDraw, 0);
    EXPECT_EQ(Model->MatchCount, 4);
}

// Three failures are tried in turn, each against its own server. Only the wrong-key case is known
// to reach the server, so only it checks for exactly one request. Every case must show one error
// box, keep the old rows and clear the busy state.
TEST_F(DrawProgrammeTest, AFailedFetchShowsTheFailureWithoutTheKeyAndKeepsTheRows) {
    Fetch();
    ASSERT_EQ(Cell("LNr1")->Caption(), " 3");
    const struct {
        const char* Name;
        ServerIdentity Identity;
        bool WrongKey;
    } cases[] = {
        {"a wrong key", ServerIdentity::Trusted, true},
        {"an untrusted certificate", ServerIdentity::Stranger, false},
        {"a certificate for another name", ServerIdentity::OtherName, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialogs.Clear();
        FakeOperatorServer server(c.Identity);
        if (c.WrongKey)
            UseKey(server, "Fel nyckel");
        else
            UseServer(server);
        Fetch();
        EXPECT_EQ(Cell("LStatus")->Caption(), Failed);
        EXPECT_EQ(Dialogs.Messages.size(), 1u) << "the error box";
        ExpectNoKeyShown();
        EXPECT_EQ(Model->DrawListCount, 0);
        EXPECT_EQ(Cell("LNr1")->Caption(), " 3") << "the rows stay";
        EXPECT_FALSE(Fakes.Work.Busy());
        if (c.WrongKey) {
            EXPECT_EQ(server.Requests().size(), 1u);
        }
    }
}

// A server that accepts and then stalls: while the fetch waits for it, the
// windows repaint under the hourglass, and a click or a key typed meanwhile
// reaches no control.
TEST_F(DrawProgrammeTest, WhileAStalledServerIsAwaitedTheWindowsRepaintAndTakeNoInput) {
    // Counts paint events on the status label and lets each one through by returning false.
    class PaintCount : public QObject {
    public:
        int Paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            Paints += e->type() == QEvent::Paint;
            return false;
        }
    } paints;
    Label* status = Cell("LStatus");
    status->installEventFilter(&paints);
    // A window is painted only once the window system has shown it, which
    // under a window manager comes some time after the showing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(P, vindra::test::PatientMs));
    const QString gameNumber = W->EVindranr->Text();
    // Should the wait not let the windows in, the client's own limit ends
    // the fetch.
    Server->HoldAnswers(true);

    // Look fires first, during Fetch's wait. It records the override cursor, resets the paint
    // count, asks for a repaint, then sends a click on Button2 and a key press to EVindranr.
    // Release then reschedules itself on every event-loop turn until a paint has been counted or
    // patience runs out, and only then lets the server answer. The window staying visible and the
    // game number staying unchanged show that neither input took effect.
    bool looked = false, hourglass = false;
    int paintsWhileWaiting = 0;
    QTimer look, release;
    look.setSingleShot(true);
    release.setSingleShot(true);
    // Timers run only while the program takes events: here, during the wait.
    QObject::connect(&look, &QTimer::timeout, [&] {
        looked = true;
        const QCursor* cursor = QGuiApplication::overrideCursor();
        hourglass = cursor && cursor->shape() == Qt::WaitCursor;
        paints.Paints = 0;
        status->update();
        QTest::mouseClick(InProgramme<Button>("Button2"), Qt::LeftButton);  // "Tillbaka"
        QTest::keyClicks(W->EVindranr, "7");
        release.start(0);
    });
    // The answer comes once the status line has been painted during the wait
    // (or the patience is at an end).
    const QDeadlineTimer patience(vindra::test::PatientMs);
    QObject::connect(&release, &QTimer::timeout, [&] {
        if (paints.Paints == 0 && !patience.hasExpired()) {
            release.start(0);
            return;
        }
        paintsWhileWaiting = paints.Paints;
        Server->HoldAnswers(false);
    });
    look.start(0);

    Fetch();
    status->removeEventFilter(&paints);

    EXPECT_TRUE(looked) << "the windows got no turn while the answer was awaited";
    EXPECT_TRUE(hourglass);
    EXPECT_GT(paintsWhileWaiting, 0);
    EXPECT_TRUE(P->isVisible()) << "the click on Tillbaka reached the button";
    EXPECT_EQ(W->EVindranr->Text(), gameNumber) << "the keys reached the edit";
    EXPECT_EQ(Model->DrawListCount, 3);
    // Once the fetch is over, the hourglass must be gone.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Every heading keeps a few pixels from its column's rules, on each line.
TEST_F(DrawProgrammeTest, TheHeadingsKeepClearOfTheirColumnRules) {
    // Headings Label2 to Label12 are checked line by line. Each line's width plus 4 pixels on
    // either side must fit within the label.
    for (int n = 2; n <= 12; ++n) {
        Label* heading = Cell(QString("Label%1").arg(n));
        for (const QString& line : heading->Caption().split('\n'))
            EXPECT_LE(heading->fontMetrics().horizontalAdvance(line) + 2 * 4, heading->width())
                << heading->objectName().toStdString() << " \"" << line.toStdString() << "\"";
    }
}

// For each setting in turn, UseServer is given the setting's name. The single error box must name
// that setting, and the server must record no request.
TEST_F(DrawProgrammeTest, AMissingSettingSendsNothingAndNamesTheSetting) {
    for (const char* setting : {"DrawApiHost", "AccessKey"}) {
        SCOPED_TRACE(setting);
        Dialogs.Clear();
        UseServer(*Server, setting);
        Fetch();
        ASSERT_EQ(Dialogs.Messages.size(), 1u);
        EXPECT_TRUE(Dialogs.Messages[0].contains(setting)) << Dialogs.Messages[0].toStdString();
        EXPECT_EQ(Cell("LStatus")->Caption(), Failed);
        EXPECT_TRUE(Server->Requests().empty());
    }
}

// Choosing must read the draw's numbers whole before it changes anything.
TEST_F(DrawProgrammeTest, ADrawWhoseNumbersCannotBeReadIsRefusedAndChangesNothing) {
    // Each case spoils one value of draw 2, a three-match draw, after draw 1 has been chosen and
    // five rows pretended. The cases are shares of 12.5 or 101, and a description with game number
    // 11 or none. Choosing the spoiled draw must show one refusal and leave the selection, match
    // count, rows, draw number, shares, names and row colour as they were.
    const struct {
        const char* Name;
        void (*Spoil)(FixtureDraw&);
    } cases[] = {
        {"a share of 12.5", [](FixtureDraw& d) { d.Matches[1].Away[3] = "12.5"; }},
        {"a share above 100", [](FixtureDraw& d) { d.Matches[0].Home[0] = "101"; }},
        {"game number 11", [](FixtureDraw& d) { d.Description = "Vindra 11, lördag"; }},
        {"no game number", [](FixtureDraw& d) { d.Description = "Vindra, lördag"; }},
        {"no draw number", [](FixtureDraw& d) { d.DrawNumber = "null"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FixtureDraw bad = NumberedDraw(3, "5555", 4);
        c.Spoil(bad);
        ServeDraws({NumberedDraw(4, "4711", 1), bad});
        Fetch();
        ClickOn("LNr1");
        PretendRows();
        Dialogs.Clear();
        // A copy of the whole grid, so any change to any share fails the comparison.
        const TeamGoalGrid<Byte> shares = Model->PublicDistribution;

        ClickOn("LM22");

        ASSERT_EQ(Dialogs.Messages.size(), 1u);
        EXPECT_TRUE(Dialogs.Messages[0].startsWith("Spelet kan inte väljas")) << Dialogs.Messages[0].toStdString();
        EXPECT_EQ(Model->SelectedDraw, 1);
        EXPECT_EQ(Model->MatchCount, 4);
        EXPECT_EQ(Model->RowCount, 5);
        EXPECT_EQ(Model->DrawNumber, 4711);
        EXPECT_EQ(Model->PublicDistribution, shares);
        EXPECT_EQ(W->LMatch[1]->Caption(), Name(1));
        EXPECT_EQ(Cell("LNr2")->Color(), colors::White);
    }
}

TEST_F(DrawProgrammeTest, TheWholeSystemResetEmptiesThePublicDistribution) {
    Fetch();
    ClickOn("LNr3");
    FetchPublicDistribution(Ctx);
    Mark(2, 1, 3);
    W->LHemtad->show();
    ASSERT_NE(Model->PublicDistribution[1][1], 0);

    // The queued Yes answers the question the button asks, letting the reset go ahead.
    Dialogs.Answers = {Reply::Yes};
    W->Button22->Click();  // "0": "Ska ranken raderas?"

    // After the reset, every share reads 0 in the model and in both windows, and every K cell has
    // the main background colour.
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            EXPECT_EQ(Model->PublicDistribution[t][g], 0);
            EXPECT_EQ(W->K[t][g]->Caption(), "0");
            EXPECT_EQ(W->K[t][g]->Color(), palette::MainBackground);
            EXPECT_EQ(Ctx.Reducera->K[t][g]->Caption(), "0");
        }
    EXPECT_FALSE(W->LHemtad->isVisible());
    EXPECT_FALSE(Ctx.Skriva->CBFolket->isEnabled());
    // The reset clears the shares but keeps the record that a distribution was fetched and when.
    EXPECT_EQ(Model->DistributionFetched, 1) << "the flag and its time stay";
    EXPECT_EQ(Model->DistributionFetchedAt, "2024-01-12 15:30");
    EXPECT_EQ(Model->SelectedDraw, 0);
}

TEST_F(DrawProgrammeTest, SavesPicturesOfTheDrawProgrammeAndItsHelp) {
    Fetch();
    ClickOn("LM12");
    QCoreApplication::processEvents();
    // The fixed size 989 × 256 pins the programme window's layout. The picture is saved to
    // PictureFolder.
    const QImage programme = P->grab().toImage();
    EXPECT_EQ(programme.size(), QSize(989, 256));
    EXPECT_TRUE(programme.save(PictureFolder() + "/Spelprogram.png"));

    // Button4 opens the Admin window. Its help text must contain "Starta i" and must not ask for
    // administrator rights.
    InProgramme<Button>("Button4")->Click();
    ASSERT_TRUE(Ctx.Admin->isVisible());
    EXPECT_EQ(Ctx.Admin->Caption(), QString::fromUtf8("Ställa in admin.rättigheter"));
    const QString help = Ctx.Admin->Memo1->Text();
    EXPECT_TRUE(help.contains("Starta i"));
    EXPECT_FALSE(help.contains("Kör som administratör")) << "never asks for administrator rights";
    QCoreApplication::processEvents();
    EXPECT_TRUE(Ctx.Admin->grab().save(PictureFolder() + "/Admin.png"));
}

}  // namespace
}  // namespace vindra
