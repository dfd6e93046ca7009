// The toolkit behaviour the windows rely on: handlers run when the shown
// value changes, by the player or by code, and only then.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "platform/Controls.h"
#include "support/Patience.h"
#include "support/XWindows.h"

using namespace vindra;

namespace {

struct Fixture : ::testing::Test {
    Form form{"F", "Test", 300, 200};
};

TEST_F(Fixture, CheckBoxAndRadioRunTheirHandlerOnlyWhenTheTickChanges) {
    auto* cb = new CheckBox(&form, "CB", 0, 0, 60, 20, "aktiv");
    auto* rb = new RadioButton(&form, "RB", 0, 30, 60, 20, "en");
    int cbRuns = 0, rbRuns = 0;
    cb->OnClick = [&] { ++cbRuns; };
    rb->OnClick = [&] { ++rbRuns; };
    cb->SetChecked(false);  // already shown: nothing
    rb->SetChecked(false);
    EXPECT_EQ(cbRuns, 0);
    cb->SetChecked(true);
    cb->SetChecked(true);
    rb->SetChecked(true);
    EXPECT_EQ(cbRuns, 1);
    EXPECT_EQ(rbRuns, 1);
    cb->SetChecked(false);
    EXPECT_EQ(cbRuns, 2);
}

// The windows and the tests find controls by their class (findChildren,
// findChild, qobject_cast): a look-up by a control class finds the controls
// of that class and no other widget, not one of the toolkit's own of the
// class it stands on.
template <typename T>
QStringList NamesOf(const Form& form) {
    QStringList names;
    for (const T* c : form.findChildren<T*>(QString(), Qt::FindDirectChildrenOnly)) names << c->objectName();
    names.sort();
    return names;
}

TEST_F(Fixture, ALookUpByControlClassFindsThatClassOnly) {
    new Label(&form, "Label", 0, 0, 10, 10, "a");
    new Shape(&form, "Shape", 0, 0, 10, 10);
    new Button(&form, "Button", 0, 0, 10, 10, "b");
    new SpinButton(&form, "SpinButton", 0, 0, 10, 20);
    new CheckBox(&form, "CheckBox", 0, 0, 10, 10, "c");
    new RadioButton(&form, "RadioButton", 0, 0, 10, 10, "d");
    new ScrollBar(&form, "ScrollBar", 0, 0, 10, 10, Qt::Horizontal, 0, 5);
    new Edit(&form, "Edit", 0, 0, 10, 10);
    new SpinEdit(&form, "SpinEdit", 0, 0, 40, 20, 0, 9, 0);
    new Memo(&form, "Memo", 0, 0, 40, 40);
    new StringGrid(&form, "StringGrid", 0, 0, 40, 40, 2, 2);
    // The toolkit's own widgets that the controls stand on.
    for (QWidget* w : std::initializer_list<QWidget*>{new QWidget(&form), new QLabel(&form), new QPushButton(&form),
                                                      new QRadioButton(&form), new QLineEdit(&form)})
        w->setObjectName("toolkit");

    const std::pair<const char*, QStringList> found[] = {
        {"Label", NamesOf<Label>(form)},           {"Shape", NamesOf<Shape>(form)},
        {"Button", NamesOf<Button>(form)},         {"SpinButton", NamesOf<SpinButton>(form)},
        {"CheckBox", NamesOf<CheckBox>(form)},     {"RadioButton", NamesOf<RadioButton>(form)},
        {"ScrollBar", NamesOf<ScrollBar>(form)},   {"Edit", NamesOf<Edit>(form)},
        {"SpinEdit", NamesOf<SpinEdit>(form)},     {"Memo", NamesOf<Memo>(form)},
        {"StringGrid", NamesOf<StringGrid>(form)},
    };
    for (const auto& [name, names] : found) EXPECT_EQ(names, QStringList{name}) << name;
}

TEST_F(Fixture, ScrollBarRunsChangeOnNewPositionOnlyAndClamps) {
    auto* sb = new ScrollBar(&form, "SB", 0, 0, 100, 16, Qt::Horizontal, 1, 16, 5);
    int runs = 0;
    sb->OnChange = [&] { ++runs; };
    sb->SetPosition(1);
    EXPECT_EQ(runs, 0);
    sb->SetPosition(7);
    sb->SetPosition(99);
    EXPECT_EQ(sb->Position(), 16);
    EXPECT_EQ(runs, 2);
}

TEST_F(Fixture, SpinEditReadsTypedTextAndClampsOnExit) {
    auto* se = new SpinEdit(&form, "SE", 0, 0, 80, 21, 0, 10000000, 0, 1000);
    int runs = 0;
    se->OnChange = [&] { ++runs; };

    struct Case {
        const char* typed;
        int valueBeforeExit;
        int valueAfterExit;
        const char* textAfterExit;
    };
    const Case cases[] = {
        {"1500", 1500, 1500, "1500"},
        {"", 0, 0, ""},        // empty reads as the minimum
        {"abc", 0, 0, "abc"},  // non-numeric reads as the minimum
        {"-5", -5, 0, "0"},    // out of range stands until the edit is left
        {"20000000", 20000000, 10000000, "10000000"},
        // More digits than 32 bits hold: above the maximum, not nothing.
        {"99999999999", INT32_MAX, 10000000, "10000000"},
        {"123456789012345678901234567890", INT32_MAX, 10000000, "10000000"},
        {"-99999999999999999999", INT32_MIN, 0, "0"},
        {"+", 0, 0, "+"},  // a lone sign reads as the minimum
        {"12x", 0, 0, "12x"},
    };
    for (const Case& c : cases) {
        se->Type(c.typed);
        EXPECT_EQ(se->Value(), c.valueBeforeExit) << c.typed;
        se->Exit();
        EXPECT_EQ(se->Value(), c.valueAfterExit) << c.typed;
        EXPECT_EQ(se->Text(), QString(c.textAfterExit)) << c.typed;
    }

    se->SetValue(5000);
    runs = 0;
    se->SetValue(42000000);  // code values are limited first
    EXPECT_EQ(se->Text(), "10000000");
    EXPECT_EQ(runs, 1);
    se->SetValue(10000000);  // same text: no handler
    EXPECT_EQ(runs, 1);
    se->StepUp();  // at the top: stays
    EXPECT_EQ(se->Value(), 10000000);
    se->StepDown();
    EXPECT_EQ(se->Value(), 9999000);
    EXPECT_EQ(runs, 2);
}

TEST_F(Fixture, LabelsTakeClicksOnlyWhileVisibleAndEnabled) {
    auto* l = new Label(&form, "L", 0, 0, 20, 13, "1");
    int clicks = 0, downs = 0;
    MouseButton last = MouseButton::Left;
    l->OnClick = [&] { ++clicks; };
    l->OnMouseDown = [&](MouseButton b) {
        ++downs;
        last = b;
    };
    form.show();
    QTest::mouseClick(l, Qt::RightButton);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(last, MouseButton::Right);
    EXPECT_EQ(clicks, 0);  // a click is the left button
    QTest::mouseClick(l, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    l->setEnabled(false);
    l->Click();
    l->setEnabled(true);
    l->hide();
    l->Click();
    EXPECT_EQ(clicks, 1);
    form.hide();
}

TEST_F(Fixture, EditRunsExitHandlerWhenItLosesTheFocus) {
    auto* e = new Edit(&form, "E", 0, 0, 40, 20, "1");
    auto* other = new Edit(&form, "E2", 0, 30, 40, 20, "");
    int exits = 0;
    e->OnExit = [&] { ++exits; };
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    e->setFocus();
    other->setFocus();
    EXPECT_EQ(exits, 1);
    form.hide();
}

TEST_F(Fixture, CloseQueryCanKeepTheWindowOpen) {
    bool allow = false;
    int closed = 0;
    form.OnCloseQuery = [&] { return allow; };
    form.OnClose = [&] { ++closed; };
    form.show();
    form.CloseForm();
    EXPECT_TRUE(form.isVisible());
    allow = true;
    form.CloseForm();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(closed, 1);
}

TEST_F(Fixture, MemoCountsTheLinesAsShownAtItsWidth) {
    auto* m = new Memo(&form, "M", 0, 0, 120, 100);
    m->SetText("kort\n\nen mycket lång rad som inte får plats på en enda rad i rutan");
    const QStringList lines = m->ShownLines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "kort");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines.mid(2).join(' '), "en mycket lång rad som inte får plats på en enda rad i rutan");
}

TEST(FormPlacement, AWindowOpenedAgainIsCentredOnTheMainWindowWhereItNowIs) {
    Form main("Main", "Huvud", 300, 200);
    Form help("Help", "Hjälp", 100, 50);
    help.SetPlacement(Form::Placement::MainFormCenter);
    Form* previousMain = Form::MainForm();
    Form::MainForm() = &main;
    // By the frames as the screen shows them, once the window manager (when
    // one runs) has framed and placed both windows.
    auto centredOnMain = [&] {
        return QTest::qWaitFor(
            [&] {
                const test::XFrame h = test::XFrameOf(help), m = test::XFrameOf(main);
                const QPoint d = h.Geometry.center() - m.Geometry.center();
                return (!test::WindowManagerRuns() || (h.Framed && m.Framed)) && std::abs(d.x()) <= 1 &&
                       std::abs(d.y()) <= 1;
            },
            test::PatientMs);
    };
    main.move(100, 100);
    main.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return test::PlacedAsShown(main); }, test::PatientMs));
    help.Show();
    EXPECT_TRUE(centredOnMain());
    help.move(0, 0);  // moved by the player while open: stays
    help.Show();
    EXPECT_EQ(help.pos(), QPoint(0, 0));
    help.CloseForm();
    main.move(400, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return test::PlacedAsShown(main); }, test::PatientMs));
    help.Show();
    EXPECT_TRUE(centredOnMain());
    help.CloseForm();
    main.hide();
    Form::MainForm() = previousMain;
}

}  // namespace
