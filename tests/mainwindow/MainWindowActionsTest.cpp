// The main window's actions: "Konstruera system", the buttons and their
// guards, the close question, the count selector and the edits.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "conditions/Gvillkor.h"
#include "conditions/Lagvillkor.h"
#include "conditions/Malvillkor.h"
#include "conditions/Matchres.h"
#include "conditions/Matchvlk.h"
#include "conditions/Numerologi.h"
#include "conditions/VillkorAD.h"
#include "context/Palette.h"
#include "mainwindow/AboutB.h"
#include "mainwindow/HelpWindows.h"
#include "mainwindow/Info.h"
#include "mainwindow/MainWindowFixture.h"
#include "operator/Aktuelltprogram.h"
#include "operator/Delsyst.h"
#include "operator/InfoOperator.h"
#include "operator/Lemnarin.h"
#include "operator/Retta.h"
#include "printing/Fyllkupong.h"
#include "printing/Sekuponger.h"
#include "printing/Serader.h"
#include "printing/Skriv.h"
#include "reduction/Poeng.h"
#include "reduction/Reduc.h"

using namespace vindra;
using vindra::test::MainWindowTest;

namespace {
// Messages and questions compared word for word in the tests below.
const QString NoRowsCompute = QString::fromUtf8("Det finns inga rader. Klicka på \"Beräkna rader\".");
const QString BuildCouponsFirst = QString::fromUtf8("Klicka först på \"Minska antalet kuponger\".");
const QString SaveQuestion = QString::fromUtf8("Ska systemet sparas?");
const QString CountQuestion = QString::fromUtf8("Ska antalet matcher ändras?");
}  // namespace

// Two matches, one goal per team, "Konstruera system": one row everywhere.
TEST_F(MainWindowTest, SmallRunGivesOneRowEverywhere) {
    // One Yes is queued for the count question. Releasing Ring2 switches to two matches, and
    // because the system counts as saved, no save question follows.
    Dialogs.Answers = {Reply::Yes};
    Find<Shape>("Ring2")->Release();
    EXPECT_EQ(Dialogs.Questions, std::vector<QString>{CountQuestion});  // saved: no second question
    ASSERT_EQ(Model->MatchCount, 2);

    // Two matches make four teams, each marked with one goal, so the frame holds exactly one row.
    // The row check below reads the goals 1, 0, 10 and 2 back in team order from Rows[1].
    Mark(1, 1, 1);
    Mark(2, 0, 1);
    Mark(3, 10, 2);
    Mark(4, 2, 3);
    EXPECT_EQ(W->LRam->Caption(), "1 rad");
    Btn("Button13")->Click();

    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(W->LOreduc->Caption(), "1 rad");
    EXPECT_EQ(W->LSystem->Caption(), "1 rad");
    EXPECT_EQ(W->LRam->Caption(), "1 rad");
    EXPECT_EQ(W->LAntalkuponger->Caption(), "1");
    EXPECT_EQ(Ctx.LagvillkorF->LRadredov->Caption(), "1 rader");
    EXPECT_EQ(Ctx.MalvillkorF->LRadredov->Caption(), "1 rader");
    EXPECT_EQ(Ctx.MatchvillkorF->LRadredov->Caption(), "1 rader");
    const Row& row = Model->Rows[1];
    EXPECT_EQ((std::array<int, 4>{row[1], row[2], row[3], row[4]}), (std::array<int, 4>{1, 0, 10, 2}));
    // A fresh row set leaves the system unsaved.
    EXPECT_EQ(Model->SystemSaved, 0);
    for (const char* b : {"Knappreducera", "Knappraderna", "Knappdelsystem", "Knappkopior"})
        EXPECT_TRUE(Btn(b)->isEnabled()) << b;
}

// Four matches make eight teams. Teams 1 to 7 get a mark and team 8 does not, which gives the
// missing-mark message. After that, every sign of match 1 is forbidden, which gives the no-row
// message instead.
TEST_F(MainWindowTest, NoRowMessageSaysWhetherMarksOrConditionsAreMissing) {
    // Four matches, team 8 without a mark.
    for (int t = 1; t <= 7; ++t) Mark(t, 1, 1);
    W->LAntalkuponger->SetCaption("7");
    Btn("Button13")->Click();
    EXPECT_EQ(Dialogs.Messages,
              std::vector<QString>{QString::fromUtf8("Markera minst ett målalternativ till varje match.")});
    // Set beforehand to 7 so the check shows that a run with no rows leaves the coupon count
    // untouched.
    EXPECT_EQ(W->LAntalkuponger->Caption(), "7");  // written only when rows exist
    EXPECT_EQ(W->LOreduc->Caption(), "0 rader");

    // Every team marked, every sign of match 1 forbidden.
    Dialogs.Clear();
    Mark(8, 1, 1);
    // All three signs of match 1 forbidden: no row can pass, though the frame still holds its one
    // row.
    for (const char* sign : {"LM11", "LM1x", "LM12"}) Lbl(sign)->Click();
    Btn("Button13")->Click();
    EXPECT_EQ(Dialogs.Messages, std::vector<QString>{QString::fromUtf8("Ingen rad klarar dina krav och villkor.")});
    EXPECT_EQ(W->LRam->Caption(), "1 rad");
}

// A new row set throws away the reduction, the coupons of the old one and
// the hand-in, so none of them can be used with the new rows.
TEST_F(MainWindowTest, BuildingRowsDropsReductionCouponsAndHandIn) {
    // Reduction, hand-in and coupon state are set by hand, as if an earlier run had left them,
    // before the new rows are built.
    UseMatches(2);
    for (int t = 1; t <= 4; ++t) Mark(t, 0, 1);
    Model->RowsReduced = 1;
    Model->ReducedRowCount = 3;
    Model->HandedIn = 1;
    Model->CouponsBuilt = 1;
    Ctx.Fyllikup->Kompknapp->setEnabled(false);
    Ctx.Fyllikup->Sekupknapp->setEnabled(true);
    Ctx.Fyllikup->Skrivtomkup->SetValue(4);
    Ctx.Reducera->LKRader->SetCaption("3");
    Ctx.Reducera->Button1->setEnabled(true);
    // What belongs to the rows rather than to the coupons stays: the range
    // files saved from them and the printout's row range.
    Model->PartFileCount = 1;
    Ctx.Delsystem->LN[1]->show();
    Ctx.Skriva->SEtill->SetValue(3);

    Btn("Button13")->Click();

    EXPECT_EQ(Model->RowsReduced, 0);
    EXPECT_EQ(W->LSystem->Caption(), "1 rad");
    EXPECT_EQ(Ctx.Reducera->LKRader->Caption(), "0");
    EXPECT_FALSE(Ctx.Reducera->Button1->isEnabled());
    EXPECT_EQ(Model->HandedIn, 0);
    EXPECT_EQ(Model->CouponsBuilt, 0);
    EXPECT_TRUE(Ctx.Fyllikup->Kompknapp->isEnabled());
    EXPECT_FALSE(Ctx.Fyllikup->Sekupknapp->isEnabled());
    // The coupon window's own controls are reset too: its build button on, its show button off,
    // and the value 4 back to 1.
    EXPECT_EQ(Ctx.Fyllikup->Skrivtomkup->Value(), 1);
    EXPECT_EQ(Model->PartFileCount, 1);
    EXPECT_FALSE(Ctx.Delsystem->LN[1]->isHidden());
    EXPECT_EQ(Ctx.Skriva->SEtill->Value(), 3);
    // With the coupons dropped, the button to see them has to ask for them to be built first.
    Btn("KnappSeKup")->Click();
    EXPECT_EQ(Dialogs.Messages, std::vector<QString>{BuildCouponsFirst});
}

// Each case closes the shown main window with a given saved flag and queued answer. Only an
// unsaved system asks, and only No or a saved system lets the window close.
TEST_F(MainWindowTest, CloseQuestion) {
    struct Case {
        const char* Name;
        int Saved;
        std::optional<Reply> Answer;  // nothing: no question expected
        bool Closes;
    };
    const Case cases[] = {
        {"saved", 1, std::nullopt, true},
        {"unsaved, Yes keeps it open to save", 0, Reply::Yes, false},
        {"unsaved, No closes", 0, Reply::No, true},
        {"unsaved, dismissed keeps it open", 0, Reply::Dismissed, false},
    };
    // Show and Clear at the start of each case undo the previous case's close and its recorded
    // questions.
    for (const Case& c : cases) {
        W->Show();
        Dialogs.Clear();
        Model->SystemSaved = static_cast<Byte>(c.Saved);
        if (c.Answer) Dialogs.Answers = {*c.Answer};
        W->close();
        EXPECT_EQ(Dialogs.Questions.size(), c.Answer ? 1u : 0u) << c.Name;
        if (c.Answer) {
            EXPECT_EQ(Dialogs.Questions.front(), SaveQuestion) << c.Name;
        }
        EXPECT_EQ(W->isVisible(), !c.Closes) << c.Name;
    }
}

// Every button that opens a window, with its guard: the window it opens
// (modal or not) when the guard holds, the message when it does not.
TEST_F(MainWindowTest, ButtonsOpenTheirWindowsOrSayWhyNot) {
    // Each case runs once without its state and once with it, or only without when State is null.
    // Modal windows are checked through ModalShown, the others through their visibility.
    struct Case {
        const char* Button;
        std::function<void(SystemModel&)> State;  // nullptr: nothing needed
        Form* (*Window)(AppContext&);
        bool Modal;
        QString Message;  // shown instead when the state is missing
    };
// Same captureless-lambda trick as the help test: it turns into a function pointer to a window the
// context holds.
#define WIN(member) [](AppContext& c) -> Form* { return c.member; }
    // rows and coupons are the two states the guarded buttons need; Knappraderna is also tried
    // with only a reduced row count.
    auto rows = [](SystemModel& m) { m.RowCount = 3; };
    auto coupons = [](SystemModel& m) { m.CouponsBuilt = 1; };
    const Case cases[] = {
        {"Button21", nullptr, WIN(Rett), false, {}},
        {"Button3", nullptr, WIN(Spelprogram), false, {}},
        {"Button17", nullptr, WIN(InfoInl), false, {}},
        {"Button18", rows, WIN(Lemnain), false, QString::fromUtf8("Det finns inga rader.")},
        {"Knappreducera", rows, WIN(Reducera), true, NoRowsCompute},
        {"Knappraderna", rows, WIN(Serad), false, NoRowsCompute},
        {"Knappraderna", [](SystemModel& m) { m.ReducedRowCount = 2; }, WIN(Serad), false, NoRowsCompute},
        {"KnappSeKup", coupons, WIN(Kupongruta), true, BuildCouponsFirst},
        {"Knappkup", coupons, WIN(Fyllikup), false, BuildCouponsFirst},
        {"Knappkopior", rows, WIN(Skriva), false, QString::fromUtf8("Klicka först på \"Beräkna rader\".")},
        {"Knappdelsystem", rows, WIN(Delsystem), false, QString::fromUtf8("Det finns inga rader")},
        {"Knappreg", nullptr, WIN(AboutBox), true, {}},
        {"Button5", nullptr, WIN(InfoPgm), false, {}},
        {"Button32", nullptr, WIN(Gruppvillkor), true, {}},
        {"Button20", nullptr, WIN(MatchvillkorF), true, {}},
        {"Button10", nullptr, WIN(LagvillkorF), true, {}},
        {"Button14", nullptr, WIN(MalvillkorF), true, {}},
        {"Button2", nullptr, WIN(ADVillkor), true, {}},
        {"Button1", nullptr, WIN(Matchresultat), true, {}},
        {"Button11", nullptr, WIN(Poengf), false, {}},
        {"Button23", nullptr, WIN(Nummer), true, {}},
        {"Button30", nullptr, WIN(InfomarkeramalF), false, {}},
        {"Button28", nullptr, WIN(AntalABCDF), false, {}},
        {"ButtonTkn", nullptr, WIN(InfoTipsteckenF), false, {}},
        {"ButtonMal", nullptr, WIN(InfoAntalmalimatchenF), false, {}},
        {"ButtonMalsk", nullptr, WIN(InfoMalskillnadF), false, {}},
        {"Button12", nullptr, WIN(InfoAntaltipsteckenF), false, {}},
        {"Button16", nullptr, WIN(InfoTotaltantalmalF), false, {}},
        {"Button4", nullptr, WIN(InfoHemtaFolkeF), false, {}},
        {"Button15", nullptr, WIN(InfoKnapparF), false, {}},
    };
#undef WIN
    for (const Case& c : cases) {
        for (bool withState : {false, true}) {
            // A button with no state needs nothing, so running it "with" its state would only
            // repeat the run without it.
            if (withState && !c.State) continue;
            SCOPED_TRACE(std::string(c.Button) + (withState ? " with" : " without") + " its state");
            // Chained assignment zeroes both counts, so no case inherits rows or coupons from the
            // one before.
            Model->RowCount = Model->ReducedRowCount = 0;
            Model->CouponsBuilt = 0;
            if (withState) c.State(*Model);
            Form* window = c.Window(Ctx);
            // Hidden first, so a visible window afterwards can only come from this click.
            window->hide();
            Dialogs.Clear();
            ModalShown.clear();

            Btn(c.Button)->Click();

            // The window opens when its state was set or when it needs none; otherwise only the
            // message must appear.
            const bool opens = withState || !c.State;
            EXPECT_EQ(Dialogs.Messages, opens ? std::vector<QString>{} : std::vector<QString>{c.Message});
            if (c.Modal) {
                EXPECT_EQ(ModalShown, opens ? std::vector<Form*>{window} : std::vector<Form*>{});
            } else {
                EXPECT_EQ(window->isVisible(), opens);
                EXPECT_TRUE(ModalShown.empty());
            }
        }
    }
}

// Both buttons clear the hand-in whether or not there are rows. With no rows they also show
// exactly one message, and with four rows none.
TEST_F(MainWindowTest, ReductionAndCouponButtonsClearTheHandInEitherWay) {
    for (const char* b : {"Knappreducera", "KnappMinskaKup"})
        for (int rows : {0, 4}) {
            Model->RowCount = rows;
            Model->HandedIn = 1;
            Dialogs.Clear();
            Btn(b)->Click();
            EXPECT_EQ(Model->HandedIn, 0) << b << " rows " << rows;
            EXPECT_EQ(Dialogs.Messages.size(), rows == 0 ? 1u : 0u) << b << " rows " << rows;
        }
}

// PretendRows gives rows; ticking CBNr counts as a change of conditions, so the rows go before the
// digit editor opens modally.
TEST_F(MainWindowTest, DigitConditionsButtonTicksItsSwitchBeforeTheEditorOpens) {
    PretendRows();
    Btn("Button23")->Click();
    EXPECT_TRUE(W->CBNr->Checked());
    EXPECT_EQ(Model->RowCount, 0);  // the tick is a change: the rows went
    EXPECT_EQ(ModalShown, std::vector<Form*>{Ctx.Nummer});
}

// Marks goal 3 of team 1 with B, forbids the draw in match 2, ticks CBlagvlk and sets game number
// 5. A No leaves everything, while a Yes clears all of it and keeps the four matches.
TEST_F(MainWindowTest, ZeroButtonAsksAndOnYesClearsMarksAndQuickConditions) {
    Mark(1, 3, 2);
    Lbl("LM2x")->Click();
    W->CBlagvlk->setEnabled(true);
    W->CBlagvlk->SetChecked(true);
    Ed("EVindranr")->SetText("5");
    Ed("EVindranr")->Exit();

    Dialogs.Answers = {Reply::No};
    Btn("Button22")->Click();
    EXPECT_EQ(Dialogs.Questions, std::vector<QString>{QString::fromUtf8("Ska ranken raderas?")});
    EXPECT_EQ(Model->GoalMarks[1][3], LetterB);

    // A goal heading painted red beforehand shows that Yes repaints the headings as well.
    W->SM[5][7]->SetColor(colors::Red);
    Dialogs.Answers = {Reply::Yes};
    Btn("Button22")->Click();
    EXPECT_EQ(W->SM[5][7]->Color(), palette::MainBackground);  // goal headings repainted too
    EXPECT_EQ(Model->GoalMarks[1][3], NoLetter);
    EXPECT_FALSE(W->L[1][3][2]->isVisible());
    EXPECT_EQ(W->S[1][3][2]->Brush(), colors::White);
    EXPECT_EQ(W->K[1][3]->Color(), palette::MainBackground);
    EXPECT_EQ(Model->MatchSignAllowed[2][2], 1);
    EXPECT_EQ(W->LMSign[2][2]->Color(), colors::Lime);
    EXPECT_FALSE(W->CBlagvlk->Checked());
    EXPECT_FALSE(W->CBlagvlk->isEnabled());
    EXPECT_EQ(Model->GameNumber, 1);
    EXPECT_EQ(W->EVindranr->Text(), "1");
    EXPECT_EQ(Model->FullSystemSize, 0);
    EXPECT_EQ(W->LRam->Caption(), "0 rader");
    EXPECT_EQ(Model->MatchCount, 4);
}

// Each case starts from four matches, one mark and draw 3, then clicks a count control with a
// queued set of answers. It checks the questions asked, the count afterwards, and that a switch
// also clears the draw and the mark.
TEST_F(MainWindowTest, CountSelectorAsksBeforeItSwitches) {
    struct Case {
        const char* Name;
        const char* Control;  // the square or the digit on it
        int Saved;
        std::deque<Reply> Answers;  // to the questions, in the order they come
        std::vector<QString> Questions;
        int CountAfter;
    };
    // Only Yes and then No to the save question switches the unsaved case. Yes to saving keeps
    // four matches, so the save can come first. Clicking the count already set asks nothing.
    const Case cases[] = {
        {"saved, Yes", "Ring3", 1, {Reply::Yes}, {CountQuestion}, 3},
        {"digit label like its square", "Siffra3", 1, {Reply::Yes}, {CountQuestion}, 3},
        {"No to the change", "Ring2", 1, {Reply::No}, {CountQuestion}, 4},
        {"change dismissed", "Ring2", 1, {Reply::Dismissed}, {CountQuestion}, 4},
        {"unsaved, save first", "Ring2", 0, {Reply::Yes, Reply::Yes}, {CountQuestion, SaveQuestion}, 4},
        {"unsaved, do not save", "Ring2", 0, {Reply::Yes, Reply::No}, {CountQuestion, SaveQuestion}, 2},
        // Esc on the save question loses nothing: it is not "do not save".
        {"unsaved, save question dismissed",
         "Ring2",
         0,
         {Reply::Yes, Reply::Dismissed},
         {CountQuestion, SaveQuestion},
         4},
        {"the count already set", "Ring4", 0, {}, {}, 4},
    };
    for (const Case& c : cases) {
        UseMatches(4);
        Mark(1, 2, 1);
        Model->SelectedDraw = 3;
        Model->SystemSaved = static_cast<Byte>(c.Saved);
        Dialogs.Clear();
        Dialogs.Answers = c.Answers;

        // Any mouse button, on the square or on its digit.
        if (QString(c.Control).startsWith("Ring"))
            Shp(c.Control)->Release(MouseButton::Right);
        else
            Lbl(c.Control)->Release(MouseButton::Middle);

        EXPECT_EQ(Dialogs.Questions, c.Questions) << c.Name;
        EXPECT_EQ(Model->MatchCount, c.CountAfter) << c.Name;
        // Every case that switches ends below four matches, so a count other than 4 means a switch
        // happened.
        const bool switched = c.CountAfter != 4;
        // A switch starts a new system: draw, marks and all.
        EXPECT_EQ(Model->SelectedDraw, switched ? 0 : 3) << c.Name;
        EXPECT_EQ(Model->GoalMarks[1][2], switched ? NoLetter : LetterA) << c.Name;
        if (Model->GoalMarks[1][2] == LetterA) Mark(1, 2, 1);
    }
}

// A change of the count shows the rows it discarded and then the full size
// for the new count, so the three counts end as the model now has them.
TEST_F(MainWindowTest, AChangeOfTheCountEndsWithItsOwnCounts) {
    // Goals 0 and 1 for teams 1 to 5 and goal 0 for team 6, marked with four
    // matches; then two matches computed: 16 rows of a frame of 16.
    for (int t = 1; t <= 6; ++t) {
        Mark(t, 0, 1);
        if (t <= 5) Mark(t, 1, 2);
    }
    UseMatches(2);
    Btn("Button13")->Click();
    ASSERT_EQ(Model->RowCount, 16);
    ASSERT_EQ(W->LRam->Caption(), "16 rader");

    // With two matches, teams 1 to 4 have two goals each: 2⁴ = 16 rows. Three matches add team 5
    // with two goals and team 6 with one: 16 × 2 × 1 = 32 rows of frame.
    UseMatches(3);
    const RowCountTexts counts = RowCounts(*Model);
    ASSERT_EQ(counts.Ram, "32 rader");
    EXPECT_EQ(W->LOreduc->Caption().toStdString(), counts.Oreduc);
    EXPECT_EQ(W->LSystem->Caption().toStdString(), counts.System);
    EXPECT_EQ(W->LRam->Caption().toStdString(), counts.Ram);
}

// The exit rules of the game number, the stake and the six goal limits.
TEST_F(MainWindowTest, EditsTakeOrRejectWhatWasTypedOnExit) {
    // Each case types into one edit and leaves it. The game number takes 1 to 10 and the stake 1
    // to 921, and anything else becomes 1. Goal limits are clamped to the count: with 3 matches a
    // total of 60 and a side of 30, with 2 matches 20, with 4 matches 80. Negative values become
    // 0. Unreadable text keeps the old value and an empty minimum gives 0.
    struct Case {
        const char* Edit;
        int Matches;
        const char* Typed;
        const char* Shown;  // the edit's text after the exit
        int Value;          // the variable after the exit
    };
    const Case cases[] = {
        {"EVindranr", 4, "7", "7", 7},     {"EVindranr", 4, "11", "1", 1},  {"EVindranr", 4, "0", "1", 1},
        {"EVindranr", 4, "10", "10", 10},  {"EVindranr", 4, "", "1", 1},    {"EVindranr", 4, "tre", "1", 1},
        {"EInsats", 4, "921", "921", 921}, {"EInsats", 4, "922", "1", 1},   {"EInsats", 4, "0", "1", 1},
        {"EInsats", 4, "25", "25", 25},    {"EMaxmal", 3, "70", "60", 60},  {"EMaxmalH", 3, "35", "30", 30},
        {"EMinmal", 3, "-3", "0", 0},      {"EMinmalB", 3, "12", "12", 12}, {"EMaxmalB", 2, "25", "20", 20},
        {"EMinmalH", 2, "21", "20", 20},   {"EMaxmal", 4, "80", "80", 80},  {"EMaxmal", 4, "x", "80", 80},
        {"EMinmal", 4, "", "0", 0},        {"EMinmal", 4, "90", "80", 80},
    };
    // Maps an edit's name to the model field its exit writes; any name not listed reads
    // AwayGoalsMax.
    auto value = [this](const QString& edit) -> int {
        SystemModel& m = *Model;
        if (edit == "EVindranr") return m.GameNumber;
        if (edit == "EInsats") return m.Stake;
        if (edit == "EMinmal") return m.TotalGoalsMin;
        if (edit == "EMaxmal") return m.TotalGoalsMax;
        if (edit == "EMinmalH") return m.HomeGoalsMin;
        if (edit == "EMaxmalH") return m.HomeGoalsMax;
        if (edit == "EMinmalB") return m.AwayGoalsMin;
        return m.AwayGoalsMax;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Edit) + " \"" + c.Typed + "\" with " + std::to_string(c.Matches));
        // Going through four matches first gives each case the same starting limits before the
        // count it needs is set; when that count is 4 the second call changes nothing.
        UseMatches(4);
        UseMatches(c.Matches);
        Model->GameNumber = 1, Model->Stake = 1;
        Model->TotalGoalsMin = Model->HomeGoalsMin = Model->AwayGoalsMin = 0;
        for (Edit* e : {W->EVindranr, W->EInsats}) e->SetText("1");
        for (Edit* e : {W->EMinmal, W->EMinmalH, W->EMinmalB}) e->SetText("0");
        Edit* e = Ed(c.Edit);
        const int before = value(c.Edit);
        // The expectation below shows PretendRows leaving five rows; SystemSaved = 1 lets a change
        // show as unsaved.
        PretendRows();
        Model->SystemSaved = 1;

        e->SetText(c.Typed);
        e->Exit();

        EXPECT_EQ(e->Text(), c.Shown);
        EXPECT_EQ(value(c.Edit), c.Value);
        const bool changed = c.Value != before;
        EXPECT_EQ(Model->SystemSaved, changed ? 0 : 1);
        // A new goal limit is a new condition: the rows shown no longer fit it.
        const bool limit = QString(c.Edit).startsWith("EM");
        EXPECT_EQ(Model->RowCount, limit && changed ? 0 : 5);
    }
}

TEST_F(MainWindowTest, EditsHaveTheirLongestEntry) {
    EXPECT_EQ(W->EInsats->maxLength(), 3);
    for (Edit* e : {W->EMaxmal, W->EMaxmalH, W->EMaxmalB})
        EXPECT_EQ(e->maxLength(), 2) << e->objectName().toStdString();
}

// Text the program sets does not count as a change; only keys typed by the user mark the system
// unsaved.
TEST_F(MainWindowTest, TypingTheSystemNameOrDateIsAnUnsavedChange) {
    for (const char* name : {"ESystemnamn", "ESpeldatum"}) {
        Model->SystemSaved = 1;
        Ed(name)->SetText("satt av programmet");
        EXPECT_EQ(Model->SystemSaved, 1) << name;
        QTest::keyClicks(Ed(name), QString::fromUtf8("Vår"));
        EXPECT_EQ(Model->SystemSaved, 0) << name;
    }
}

// Activation writes the counts from the model: 12000 rows appear as "12000 r" in the short label
// and "12000 rader" in the other, and a frame size of 1 appears as "1 rad".
TEST_F(MainWindowTest, ActivationShowsTheCounts) {
    Model->RowCount = 12000;
    Model->FullSystemSize = 1;
    W->Activate();
    EXPECT_EQ(W->LOreduc->Caption(), "12000 r");
    EXPECT_EQ(W->LSystem->Caption(), "12000 rader");
    EXPECT_EQ(W->LRam->Caption(), "1 rad");
}

// FormCreate is run in a folder with non-ASCII letters and in the root. The program folder must be
// the current folder in native separators, ending with exactly one separator, even where the root
// path already ends with one.
TEST_F(MainWindowTest, ProgramFolderIsTheCurrentFolderWithOneTrailingSeparator) {
    // The working folder comes back whatever happens below.
    struct Restore {
        // Restore's destructor puts the working folder back even when an ASSERT ends the test
        // early.
        QString Folder = QDir::currentPath();
        ~Restore() { QDir::setCurrent(Folder); }
    } restore;
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString unicode = tmp.path() + QString::fromUtf8("/mål-ö");
    ASSERT_TRUE(QDir().mkpath(unicode));
    // Randomizes is zeroed here so the count after the loop covers only these two FormCreate
    // calls.
    Fakes.Random.Randomizes = 0;
    for (const QString& folder : {unicode, QDir::rootPath()}) {
        ASSERT_TRUE(QDir::setCurrent(folder));
        W->FormCreate();
        QString expected = QDir::toNativeSeparators(QDir::currentPath());
        if (!expected.endsWith(QDir::separator())) expected += QDir::separator();
        EXPECT_EQ(QString::fromStdString(Model->ProgramFolder), expected);
        EXPECT_FALSE(expected.endsWith(QString(QDir::separator()) + QDir::separator()));
    }
    // Each create seeds the generator from the clock.
    EXPECT_EQ(Fakes.Random.Randomizes, 2);
}
