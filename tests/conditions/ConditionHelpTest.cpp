// The help windows of the team, match and goal editors, opened from their
// editors, and pictures of the five editors and the three help windows.
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "conditions/EditorFixture.h"
#include "conditions/Gvillkor.h"
#include "conditions/InfoLagvillkor.h"
#include "conditions/InfoMalvillkor.h"
#include "conditions/InfoMatchvillkor.h"
#include "conditions/Lagvillkor.h"
#include "conditions/Malvillkor.h"
#include "conditions/Matchvlk.h"
#include "conditions/Numerologi.h"
#include "coordination/EngineResults.h"
#include "support/XWindows.h"

using namespace vindra;
using namespace vindra::test;

namespace {

// One help window to check: how to reach its editor and the help window through the context, the
// name of the editor's button that opens it, and the lines it should show from top to bottom.
struct HelpCase {
    const char* Name;
    Form* (*Editor)(AppContext&);
    Form* (*Help)(AppContext&);
    const char* InfoButton;
    std::vector<const char*> Lines;  // a leading tab: indented
};
// Lets GoogleTest print a failing case by its Name instead of dumping the struct's bytes.
void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.Name; }

// A capture-free lambda converts to the plain function pointers in HelpCase, and it reads the
// context member only when called, so each test sees the windows its own fixture made.
#define WINDOW(member) [](AppContext& c) -> Form* { return c.member; }
const HelpCase HelpCases[] = {
    {"team",
     WINDOW(LagvillkorF),
     WINDOW(InfoLagvillkorF),
     "Button1",
     {"1. Markera de lag som ska ingår i villkoret med musklick.",
      "\tEtt villkor gäller bara för de lag som du har markerat i villkoret.", "2. Välj min och max antal mål.",
      "\tHur många markerade lag ska finnas i intervallet", "\tmin-max och hur många lag hamnar utanför?  ",
      "3. Rödmarkera de antal lag som inte får vara i intervallet.",
      "Exempel: Du markerar 6 lag, sätter min 0 och max 2.",
      "Om du tror att åtminstone någon av de 6 lagen gör mer än 2 mål",
      "rödmarkerar du 6:an. Det tar bort raderna där alla 6 lagen har 0-2 mål.",
      "4. Det totala antalet mål för markerade lag kan begränsas.",
      "5. Hur många mål blir det som mest och minst bland de markerade lagen.",
      "\tSkillnaden mellan mest och minst kan begränsas."}},
    {"match",
     WINDOW(MatchvillkorF),
     WINDOW(InfoMatchvillkorF),
     "Button2",
     {"1. Markera de matcher som ska ingå i villkoret med musklick.", "2. Välj max och min antal mål.",
      "3. Hur många av de markerade matcherna ska finnas i intervallet",
      "\tmin-max och hur många matcher hamnar utanför?  ",
      "\tRödmarkera de antal matcher som inte får vara i intervallet.",
      "Exempel: Du markerar 3 matcher, sätter min 0 och max 2.",
      "Om du tror att det blir fler än 2 mål i åtminstone någon av de 3",
      "markerade matcherna rödmarkerar du 3:an. Det tar bort raderna", "där alla 3 matcher har 0-2 mål.",
      "Rödmarkerad nolla kräver minst 1 match med högst 2 mål.",
      "4. Totala antalet mål bland markerade matcher kan begränsas.",
      "5. Hur många av de markerde matcherna hamnar inom ett visst",
      "\tintervall vad gäller målskilnaden? Du kan ange intervallet med",
      "\tmin-max samt begränsa antalet matcher i intervallet."}},
    {"goal",
     WINDOW(MalvillkorF),
     WINDOW(InfoMalvillkorF),
     "Button1",
     {"1. Markera valfria mål med musklick.", "2. Välj hur många markerade mål som får",
      "och inte får finnas i varje spelad rad."}},
};

// Editor and Help look the windows up through Ctx on every call rather than keeping pointers.
struct EditorHelpWindows : EditorTest, ::testing::WithParamInterface<HelpCase> {
    Form& Editor() { return *GetParam().Editor(Ctx); }
    Form& Help() { return *GetParam().Help(Ctx); }
};

// Labels are sorted by their y position, so each pairs with its expected line by place on the
// window, whatever order findChildren returns them in.
TEST_P(EditorHelpWindows, ShowTheirLinesVerbatimWithTheIndentedOnesFurtherRight) {
    std::vector<Label*> labels;
    for (Label* l : Help().findChildren<Label*>()) labels.push_back(l);
    std::sort(labels.begin(), labels.end(), [](Label* a, Label* b) { return a->y() < b->y(); });
    const auto& lines = GetParam().Lines;
    // The counts are checked before labels[0] is read, so a window with too few or too many labels
    // stops the test here.
    ASSERT_EQ(labels.size(), lines.size());
    // The topmost label is the margin: every case's first line is unindented. In "team", the
    // second line begins with a tab, so its label is expected at left + 12 and its caption without
    // the tab.
    const int left = labels[0]->x();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]);
        const bool indented = line.startsWith('\t');
        EXPECT_EQ(labels[i]->Caption(), indented ? line.mid(1) : line);
        EXPECT_EQ(labels[i]->x(), indented ? left + 12 : left) << i;
        // Every line fits the window.
        EXPECT_LE(labels[i]->x() + labels[i]->fontMetrics().horizontalAdvance(labels[i]->Caption()), Help().width())
            << i;
    }
    EXPECT_EQ(Help().Color(), QColor(255, 251, 240));
}

TEST_P(EditorHelpWindows, OpenModelessFromTheModalEditorAndTakeClicks) {
    // The real modal loop: the editor blocks every window it does not own.
    Form::ModalHook() = nullptr;
    bool helpShown = false, helpClosed = false;
    // ShowModal below does not return until the editor closes, so the clicks must run from inside
    // its loop; a zero-delay timer fires once that loop is running. The flags are only recorded
    // here and checked after ShowModal returns.
    QTimer::singleShot(0, [&] {
        Click(Editor(), GetParam().InfoButton);
        QCoreApplication::processEvents();
        helpShown = Help().isVisible();
        // The window manager keeps it above the editor: it belongs to the
        // program's whole group, not to the modal editor.
        if (XConnection()) {
            EXPECT_EQ(XTransientFor(Help()), XRoot());
        }
        // A click on "Stäng" through the window system, where blocked
        // windows lose their clicks.
        auto* close = Help().findChild<Button*>("Button1");
        // mouseClick on a window handle takes a point in that window's coordinates, so the
        // button's centre is mapped into the help form.
        const QPoint at = close->mapTo(&Help(), close->rect().center());
        QTest::mouseClick(Help().windowHandle(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        helpClosed = !Help().isVisible();
        // Closing the editor ends its modal loop; without this, ShowModal would never return and
        // the test would hang.
        Editor().close();
    });
    Editor().ShowModal();
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(helpClosed);
    EXPECT_FALSE(Editor().isVisible());
}

// The generator names each instance after its case, giving Editors/EditorHelpWindows.X/team, match
// and goal.
INSTANTIATE_TEST_SUITE_P(Editors, EditorHelpWindows, ::testing::ValuesIn(HelpCases),
                         [](const auto& p) { return std::string(p.param.Name); });

struct EditorPictures : EditorTest {};

TEST_F(EditorPictures, SavesOfTheFiveEditorsAndTheThreeHelpWindows) {
    // Three matches are set and shown before any editor opens, and match 1 gets a caption, so the
    // editors' pictures show that state.
    ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 3));
    W->LMatch[1]->SetCaption("AIK - Hammarby");
    TLagvillkorF& team = *Ctx.LagvillkorF;
    // Each editor is opened and given a few clicks by control name before the pictures are taken,
    // so the saved images show marked controls rather than empty forms.
    Open(team);
    for (const char* c : {"CBAktiv1", "L11", "L12", "L1n0", "L22"}) Click(team, c);
    TMatchvillkorF& match = *Ctx.MatchvillkorF;
    Open(match);
    for (const char* c : {"CBAktiv2", "LV2M1", "L20", "Lms23"}) Click(match, c);
    TMalvillkorF& goal = *Ctx.MalvillkorF;
    Open(goal);
    for (const char* c : {"CBAktiv1", "M110", "M120", "M1310", "L10"}) Click(goal, c);
    TNummer& digits = *Ctx.Nummer;
    Open(digits);
    Click(digits, "tvapar1");
    TGruppvillkor& group = *Ctx.Gruppvillkor;
    Open(group);
    for (const char* c : {"LMarkm11", "LM2M3", "LMS110", "LAntalm0"}) Click(group, c);
    // The casts give every element the same type, so the braced list deduces as
    // std::initializer_list<Form*> even though the five editors are different classes.
    for (Form* f : {static_cast<Form*>(&team), static_cast<Form*>(&match), static_cast<Form*>(&goal),
                    static_cast<Form*>(&digits), static_cast<Form*>(&group), static_cast<Form*>(Ctx.InfoLagvillkorF),
                    static_cast<Form*>(Ctx.InfoMatchvillkorF), static_cast<Form*>(Ctx.InfoMalvillkorF)})
        SavePicture(*f);
}

}  // namespace
