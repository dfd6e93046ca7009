// Where the goal-digit, group and result editors and the match editor's help
// window open: placed by their frame beside the window they belong to, on
// the first showing as on every later one. Without a window manager there
// is no frame and the frame's corner is the window's own. Under one the
// frame is drawn only some time after a window is shown: a window placed by
// the toolkit's move alone lands with its client area where its frame
// belongs, too high and too far left by the frame.
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>

#include "conditions/EditorFixture.h"
#include "conditions/Gvillkor.h"
#include "conditions/InfoMatchvillkor.h"
#include "conditions/Matchres.h"
#include "conditions/Matchvlk.h"
#include "conditions/Numerologi.h"
#include "support/Patience.h"
#include "support/XWindows.h"

using namespace vindra;
using namespace vindra::test;

namespace {

// Framed by the window manager, when one runs.
bool Framed(QWidget& w) { return !WindowManagerRuns() || XFrameOf(w).Framed; }
// The frame as the X server holds it (the toolkit may not know it yet).
QRect FrameOn(QWidget& w) { return XFrameOf(w).Geometry; }

struct PlacementCase {
    const char* Name;
    // The button of the main window that opens the editor, modally.
    Button* TVindra::*Opener;
    Form* (*Editor)(AppContext&);
    // The window placed: the editor, or a help window its "Info" opens.
    const char* InfoButton;
    Form* (*Help)(AppContext&);
    // Where its frame's corner goes from the frame's corner of the window it
    // is placed by (the main window, or the editor for a help window).
    QPoint Offset;
    bool KeepsLeft;  // placed by its top edge only
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.Name; }

#define WINDOW(member) [](AppContext& c) -> Form* { return c.member; }
const PlacementCase PlacementCases[] = {
    {"digits", &TVindra::Button23, WINDOW(Nummer), nullptr, nullptr, {720, 16}, false},
    {"group", &TVindra::Button32, WINDOW(Gruppvillkor), nullptr, nullptr, {472, 253}, false},
    {"result", &TVindra::Button1, WINDOW(Matchresultat), nullptr, nullptr, {0, 100}, true},
    {"match help", &TVindra::Button20, WINDOW(MatchvillkorF), "Button2", WINDOW(InfoMatchvillkorF), {350, 150}, false},
};

struct EditorPlacement : EditorTest, ::testing::WithParamInterface<PlacementCase> {};

TEST_P(EditorPlacement, OpensByItsFrameTheFirstTimeAndEveryLaterTime) {
    const PlacementCase& c = GetParam();
    // The real modal showing, as the player opens the editor.
    Form::ModalHook() = nullptr;
    Form& editor = *c.Editor(Ctx);
    std::optional<int> firstLeft;  // from the left edge of the window it is placed by
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        bool checked = false;
        QTimer::singleShot(0, &editor, [&] {
            Form* placed = &editor;
            Form* by = W;
            if (c.Help) {
                // The player clicks "Info" in the editor once it is up.
                EXPECT_TRUE(vindra::test::WaitUntilActive(editor));
                EXPECT_TRUE(QTest::qWaitFor([&] { return Framed(editor); }, vindra::test::PatientMs));
                Click(editor, c.InfoButton);
                placed = c.Help(Ctx);
                by = &editor;
            }
            auto expected = [&] {
                QPoint at = FrameOn(*by).topLeft() + c.Offset;
                // Its left edge is where it was first opened, centred on the
                // window it is placed by (read only once the window manager
                // has settled it there).
                if (c.KeepsLeft)
                    at.setX(FrameOn(*by).left() +
                            firstLeft.value_or(FrameOn(*by).center().x() - FrameOn(*placed).width() / 2 -
                                               FrameOn(*by).left()));
                return at;
            };
            EXPECT_TRUE(QTest::qWaitFor([&] { return Framed(*placed) && FrameOn(*placed).topLeft() == expected(); },
                                        vindra::test::PatientMs))
                << "frame at " << FrameOn(*placed).left() << "," << FrameOn(*placed).top() << ", wanted at "
                << expected().x() << "," << expected().y();
            if (!firstLeft) firstLeft = FrameOn(*placed).left() - FrameOn(*by).left();
            checked = true;
            if (placed != &editor) placed->CloseForm();
            editor.CloseForm();
        });
        Click(W->*c.Opener);
        EXPECT_TRUE(checked);
        EXPECT_FALSE(editor.isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EditorPlacement, ::testing::ValuesIn(PlacementCases), [](const auto& p) {
    std::string name = p.param.Name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

}  // namespace
