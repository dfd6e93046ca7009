// The toolkit rules the windows rely on, each driven by real mouse, key and
// activation events: focus moves before a click, radio groups, exit handlers
// only within a window, one activate per move of the activation, the memo's
// shown lines, the exception barrier and exact window titles.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/QtServices.h"
#include "support/DialogDriver.h"
#include "support/Patience.h"
#include "support/TestDoubles.h"
#include "support/XWindows.h"

using namespace vindra;

namespace {

// Shows the form and waits until the window system has made it active: the
// toolkit reports it active, the X server has given it the input focus, and
// the toolkit has handled every event the server sent until then. A window
// manager that is slow to give the focus tells of it after the toolkit has
// reported the window active; a test going on to activate another window
// before that would meet the late report after it, as a move of the
// activation back and forth, which a player, whose next click comes behind
// the window manager's work, does not make.
::testing::AssertionResult ShowActive(Form& f) {
    f.Show();
    if (!QTest::qWaitForWindowActive(&f, vindra::test::PatientMs)) return ::testing::AssertionFailure() << "not active";
    if (!QTest::qWaitFor([&] { return test::XHasInputFocus(f); }, vindra::test::PatientMs))
        return ::testing::AssertionFailure() << "no input focus on the X server";
    if (xcb_connection_t* c = test::XConnection())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QCoreApplication::processEvents();
    return ::testing::AssertionSuccess();
}

using test::ActThenCloseWhenDialogUp;

// Keeps Form's statics as a test found them.
struct KeepFormStatics {
    Form* Main = Form::MainForm();
    std::function<void(Form&)> Hook = Form::ModalHook();
    ~KeepFormStatics() {
        Form::MainForm() = Main;
        Form::ModalHook() = Hook;
    }
};

// Catches what is written to standard error.
struct CaptureStderr {
    std::ostringstream Text;
    std::streambuf* Old = std::cerr.rdbuf(Text.rdbuf());
    ~CaptureStderr() { std::cerr.rdbuf(Old); }
};

}  // namespace

// ---------------------------------------------------------------- focus before click

TEST(EventRules, AClickOnAButtonRunsTheExitHandlerOfTheEditFirst) {
    Form form("F", "Test", 300, 200);
    auto* edit = new Edit(&form, "E", 0, 0, 60, 20, "1");
    auto* spin = new SpinEdit(&form, "S", 0, 30, 60, 21, 0, 10, 0);
    auto* button = new Button(&form, "B", 0, 60, 80, 24, "Kör");
    std::vector<QString> log;
    edit->OnExit = [&] { log.push_back("exit " + edit->Text()); };
    spin->OnExit = [&] { log.push_back("spin exit " + spin->Text()); };
    button->OnClick = [&] { log.push_back("click"); };
    ASSERT_TRUE(ShowActive(form));

    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "7");
    QTest::mouseClick(button, Qt::LeftButton);
    // A typed number above the range is limited before the exit handler runs.
    QTest::mouseClick(spin->LineEdit(), Qt::LeftButton);
    QTest::keyClick(spin->LineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin->LineEdit(), "12");
    button->Click();  // the program's click does the same
    EXPECT_EQ(log, (std::vector<QString>{"exit 7", "click", "spin exit 10", "click"}));
}

TEST(EventRules, AClickOnAnyControlTakesTheFocusSoTheSpinEditIsLeftFirst) {
    Form form("F", "Test", 400, 300);
    auto* spin = new SpinEdit(&form, "S", 0, 0, 60, 21, 0, 10, 0);
    auto* bar = new ScrollBar(&form, "SB", 0, 40, 200, 17, Qt::Horizontal, 1, 16, 5);
    auto* grid = new StringGrid(&form, "G", 0, 70, 150, 60, 3, 3);
    auto* box = new CheckBox(&form, "CB", 0, 140, 80, 20, "aktiv");
    auto* radio = new RadioButton(&form, "RB", 100, 140, 80, 20, "en");
    auto* arrows = new SpinButton(&form, "SpB", 200, 0, 17, 28);
    std::vector<QString> log;
    spin->OnExit = [&] { log.push_back("exit " + spin->Text()); };
    bar->OnChange = [&] { log.push_back("bar"); };
    box->OnClick = [&] { log.push_back("box"); };
    radio->OnClick = [&] { log.push_back("radio"); };
    arrows->OnUpClick = [&] { log.push_back("up"); };
    ASSERT_TRUE(ShowActive(form));

    const struct {
        const char* Name;
        QWidget* Target;  // where the click lands
        QPoint At;        // in the target
        QWidget* Focus;   // the control that takes the focus
        std::vector<QString> Log;
    } cases[] = {
        {"scroll bar arrow", bar, QPoint(195, 8), bar, {"exit 10", "bar"}},
        {"grid cell", grid->viewport(), QPoint(10, 10), grid, {"exit 10"}},
        {"check box", box, QPoint(40, 10), box, {"exit 10", "box"}},
        {"radio button", radio, QPoint(40, 10), radio, {"exit 10", "radio"}},
        {"spin button arrow", arrows->UpArrow(), QPoint(8, 7), arrows, {"exit 10", "up"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTest::mouseClick(spin->LineEdit(), Qt::LeftButton);
        spin->LineEdit()->selectAll();
        QTest::keyClicks(spin->LineEdit(), "12");
        log.clear();
        // As the window system delivers the click: to the window.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, c.Target->mapTo(&form, c.At));
        EXPECT_EQ(QApplication::focusWidget(), c.Focus);
        EXPECT_EQ(log, c.Log);
    }
    form.hide();
}

// ---------------------------------------------------------------- keyboard

TEST(EventRules, TheFocusedButtonTakesReturnEnterAndSpaceAndSpinButtonsStepOnArrowKeys) {
    Form form("F", "Test", 300, 200);
    auto* edit = new Edit(&form, "E", 0, 0, 60, 20);
    auto* button = new Button(&form, "B", 0, 30, 80, 24, "Stäng");
    auto* arrows = new SpinButton(&form, "SpinButton1", 100, 30, 17, 28);
    int clicks = 0;
    QStringList steps;
    button->OnClick = [&] { ++clicks; };
    arrows->OnUpClick = [&] { steps << "upp"; };
    arrows->OnDownClick = [&] { steps << "ner"; };
    ASSERT_TRUE(ShowActive(form));
    QWindow* window = form.windowHandle();
    edit->setFocus();

    QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(clicks, 1) << "Return";
    QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 2) << "Enter";
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(clicks, 3) << "Space";

    // The spin button is in the tab order, and the arrow keys step it.
    QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), arrows);
    QTest::keyClick(window, Qt::Key_Up);
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_EQ(steps, (QStringList{"upp", "ner", "upp"}));
    EXPECT_EQ(clicks, 3);
    form.hide();
}

// ---------------------------------------------------------------- radio groups

TEST(EventRules, RadioButtonsOfOneParentAreOneGroup) {
    Form form("F", "Test", 300, 200);
    auto* groupB = new QWidget(&form);
    groupB->setGeometry(150, 0, 150, 200);
    RadioButton* a[3];
    for (int i = 0; i < 3; ++i) a[i] = new RadioButton(&form, QString("A%1").arg(i), 0, i * 25, 100, 20, "a");
    auto* b = new RadioButton(groupB, "B0", 0, 0, 100, 20, "b");
    std::vector<QString> runs;
    for (RadioButton* r : {a[0], a[1], a[2], b}) r->OnClick = [&runs, r] { runs.push_back(r->objectName()); };
    auto checked = [&] {
        QString s;
        for (RadioButton* r : {a[0], a[1], a[2], b}) s += r->Checked() ? '1' : '0';
        return s;
    };
    b->SetChecked(true);
    a[0]->SetChecked(true);
    ASSERT_TRUE(ShowActive(form));

    struct Step {
        const char* Name;
        std::function<void()> Do;
        const char* Checked;
        std::vector<QString> Runs;  // handlers that ran for this step
    };
    const Step steps[] = {
        {"player checks A1", [&] { QTest::mouseClick(a[1], Qt::LeftButton); }, "0101", {"A1"}},
        {"click on the checked one", [&] { QTest::mouseClick(a[1], Qt::LeftButton); }, "0101", {}},
        {"space on the checked one", [&] { QTest::keyClick(a[1], Qt::Key_Space); }, "0101", {}},
        {"code checks A2", [&] { a[2]->SetChecked(true); }, "0011", {"A2"}},
        {"code unchecks A2", [&] { a[2]->SetChecked(false); }, "0001", {}},
        {"player checks A0", [&] { QTest::mouseClick(a[0], Qt::LeftButton); }, "1001", {"A0"}},
    };
    for (const Step& s : steps) {
        runs.clear();
        s.Do();
        EXPECT_EQ(checked(), s.Checked) << s.Name;
        EXPECT_EQ(runs, s.Runs) << s.Name;
    }
}

// ---------------------------------------------------------------- exit only within a window

TEST(EventRules, ExitRunsWhenTheFocusMovesWithinTheWindowOnly) {
    KeepFormStatics keep;
    Form form("F", "Test", 300, 200);
    Form other("O", "Annat", 100, 100);
    auto* edit = new Edit(&form, "E", 0, 0, 60, 20);
    auto* next = new Edit(&form, "E2", 0, 30, 60, 20);
    new Edit(&other, "OE", 0, 0, 60, 20);
    int exits = 0;
    edit->OnExit = [&] { ++exits; };
    Form::MainForm() = &form;
    ASSERT_TRUE(ShowActive(form));
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(edit->hasFocus());

    // Another of the program's windows.
    ASSERT_TRUE(ShowActive(other));
    ASSERT_TRUE(ShowActive(form));
    // A message box.
    QtDialogs dialogs("Kavett Vindra");
    ActThenCloseWhenDialogUp<QMessageBox>([](QMessageBox& box) { box.accept(); });
    dialogs.Message("Hej");
    // Another program: a window that is none of the program's takes the
    // activation from the window system, so the program has no active
    // window for a while and gets the activation back from it.
    QWindow otherProgram;
    otherProgram.setGeometry(400, 300, 80, 60);
    otherProgram.show();
    otherProgram.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherProgram, vindra::test::PatientMs));
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
    otherProgram.hide();
    ASSERT_TRUE(ShowActive(form));
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(edit->hasFocus());  // the focus came back with the activation

    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(exits, 1);
    other.hide();
}

// ---------------------------------------------------------------- activation

TEST(EventRules, TheActivateHandlerRunsOncePerMoveOfTheActivation) {
    KeepFormStatics keep;
    Form::ModalHook() = nullptr;  // the real modal wait
    Form main("M", "Huvud", 300, 200);
    Form editor("Ed", "Editor", 100, 100);
    Form modeless("Mo", "Hjälp", 100, 100);
    Form::MainForm() = &main;
    int mainRuns = 0, editorRuns = 0, modelessRuns = 0;
    main.OnActivate = [&] { ++mainRuns; };
    editor.OnActivate = [&] { ++editorRuns; };
    modeless.OnActivate = [&] { ++modelessRuns; };
    // The activation comes when the window system sends it, some time after
    // the request: wait until the main window's handler has run as often as
    // it should, then a little longer for a late second run, as a window
    // manager's repeated activation events would give.
    auto settle = [&mainRuns](int runs) {
        (void)QTest::qWaitFor([&] { return mainRuns >= runs; }, vindra::test::PatientMs);
        QTest::qWait(50);
    };

    ASSERT_TRUE(ShowActive(main));
    settle(1);
    EXPECT_EQ(mainRuns, 1) << "shown";

    QTimer::singleShot(50, &editor, [&] { editor.CloseForm(); });
    editor.ShowModal();
    settle(2);
    EXPECT_EQ(editorRuns, 1);
    EXPECT_EQ(mainRuns, 2) << "after a modal editor";

    // The program's message boxes count as its windows.
    QtDialogs dialogs("Kavett Vindra");
    ActThenCloseWhenDialogUp<QMessageBox>([](QMessageBox& box) { box.accept(); });
    dialogs.Message("Hej");
    settle(3);
    EXPECT_EQ(mainRuns, 3) << "after a message box";

    ASSERT_TRUE(ShowActive(modeless));
    EXPECT_EQ(modelessRuns, 1);
    ASSERT_TRUE(ShowActive(main));
    settle(4);
    EXPECT_EQ(mainRuns, 4) << "back from a modeless window";

    // The window system telling again what it told already runs nothing.
    QEvent again(QEvent::WindowActivate);
    QApplication::sendEvent(&main, &again);
    main.Show();
    EXPECT_EQ(mainRuns, 4) << "activated twice";

    // The active modeless window closed: the main window has it back.
    modeless.Show();
    modeless.CloseForm();
    settle(5);
    EXPECT_EQ(mainRuns, 5) << "after the modeless window closed";
    EXPECT_EQ(Form::ActiveForm(), &main);
    main.hide();
}

TEST(EventRules, AMessageBoxFromTheActivateHandlerDoesNotStartItAgain) {
    KeepFormStatics keep;
    Form main("M", "Huvud", 300, 200);
    Form::MainForm() = &main;
    QtDialogs dialogs("Kavett Vindra");
    int runs = 0;
    main.OnActivate = [&] {
        if (++runs > 3) return;  // bounded, should the rule fail
        ActThenCloseWhenDialogUp<QMessageBox>([](QMessageBox& box) { box.accept(); });
        dialogs.Message("Antalet rader har ändrats.");
    };
    ASSERT_TRUE(ShowActive(main));
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
    main.hide();
}

TEST(EventRules, ComingBackFromAFileDialogRunsNoActivateHandler) {
    if (QGuiApplication::platformName() != "offscreen") GTEST_SKIP() << "the desktop's own file dialog";
    KeepFormStatics keep;
    Form main("M", "Huvud", 300, 200);
    Form::MainForm() = &main;
    int runs = 0;
    main.OnActivate = [&] { ++runs; };
    ASSERT_TRUE(ShowActive(main));
    ASSERT_EQ(runs, 1);
    QtDialogs dialogs("Kavett Vindra");
    ActThenCloseWhenDialogUp<QFileDialog>([](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(dialogs.OpenFileName("System (*.vdr)"), QString());
    ASSERT_TRUE(ShowActive(main));
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
    main.hide();
}

// ---------------------------------------------------------------- memo lines

TEST(EventRules, MemoCountsTheLinesItShowsWithEveryScrollBarPolicy) {
    const QString shortText = QString::fromUtf8("kort\n\nen rad som bryts en gång");
    QString tallText;
    for (int i = 0; i < 12; ++i) tallText += QString::fromUtf8("mål och rader som bryter vid bredden ");
    Form form("F", "Test", 300, 200);
    auto* memo = new Memo(&form, "M", 0, 0, 130, 80);
    // The lines as the text box itself lays them out.
    auto realLines = [memo] {
        auto* layout = qobject_cast<QPlainTextDocumentLayout*>(memo->document()->documentLayout());
        int lines = 0;
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
            layout->ensureBlockLayout(b);
            lines += std::max(1, b.layout()->lineCount());
        }
        return lines;
    };
    ASSERT_TRUE(ShowActive(form));
    for (Qt::ScrollBarPolicy policy : {Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded}) {
        memo->setVerticalScrollBarPolicy(policy);
        for (const QString& text : {shortText, tallText}) {
            memo->SetText(text);
            QTest::qWait(20);
            EXPECT_EQ(memo->ShownLineCount(), realLines()) << policy << " " << text.size();
        }
    }
    // Hidden, the box counts as it would show.
    const QStringList shown = memo->ShownLines();
    form.hide();
    EXPECT_EQ(memo->ShownLines(), shown);
}

// ---------------------------------------------------------------- exception barrier

TEST(EventRules, AnErrorOutOfAnyHandlerIsReportedAndTheProgramGoesOn) {
    Form form("F", "Test", 300, 200);
    auto* button = new Button(&form, "B", 0, 0, 60, 24, "Kör");
    auto* box = new CheckBox(&form, "C", 0, 30, 60, 20, "aktiv");
    auto* edit = new Edit(&form, "E", 0, 60, 60, 20);
    auto* next = new Edit(&form, "E2", 0, 90, 60, 20);
    int clicks = 0;
    button->OnClick = [&] {
        if (++clicks == 1) throw std::runtime_error("trasig fil");
    };
    box->OnClick = [] { throw 42; };
    edit->OnExit = [] { throw std::out_of_range("utanför"); };
    form.OnCloseQuery = []() -> bool { throw std::runtime_error("stängning"); };
    ASSERT_TRUE(ShowActive(form));

    const std::vector<QString> expected = {
        QString::fromUtf8("Ett oväntat fel inträffade: trasig fil"),
        QString::fromUtf8("Ett oväntat fel inträffade"),
        QString::fromUtf8("Ett oväntat fel inträffade: utanför"),
        QString::fromUtf8("Ett oväntat fel inträffade: stängning"),
    };
    auto raiseAll = [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        box->SetChecked(!box->Checked());  // set by code: the handler runs too
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
        form.CloseForm();
        EXPECT_TRUE(form.isVisible());  // a failed close query keeps the window
    };

    test::ScriptedDialogs dialogs;
    SetErrorDialogs(&dialogs);
    raiseAll();
    SetErrorDialogs(nullptr);
    EXPECT_EQ(dialogs.Messages, expected);
    // The program went on: the next click is handled.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);

    // Before the dialogs exist the error goes to standard error.
    clicks = 0;
    std::string written;
    {
        CaptureStderr err;
        raiseAll();
        written = err.Text.str();
    }
    std::string lines;
    for (const QString& e : expected) lines += e.toStdString() + "\n";
    EXPECT_EQ(written, lines);
    form.OnCloseQuery = nullptr;
    form.hide();
}

// ---------------------------------------------------------------- titles

TEST(EventRules, WindowsAndMessageBoxesCarryExactlyTheirTitles) {
    // The toolkit appends the application's display name to every title
    // once one is set: none is.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    Form form("F", "Kavett Vindra 9.3", 100, 100);
    ASSERT_TRUE(ShowActive(form));
    EXPECT_EQ(form.windowHandle()->title(), "Kavett Vindra 9.3");

    QtDialogs dialogs("Kavett Vindra");
    QStringList titles;
    ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) {
        titles << box.windowTitle();
        box.accept();
    });
    dialogs.Message("Hej");
    ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) {
        titles << box.windowTitle();
        box.reject();
    });
    EXPECT_EQ(dialogs.Ask("Ska systemet sparas?"), Reply::Dismissed);
    EXPECT_EQ(titles, (QStringList{"Kavett Vindra", "Kavett Vindra"}));
    form.hide();
}
