/*
 * Builds the match-condition window: five blocks side by side, each editing one slot of match
 * conditions. A block holds match marks, a goal range with forbidden counts 0..4, a total-goal
 * range, and a goal-difference range with its own forbidden counts. The slot logic lives in
 * slots_, a SlotEditor given the model's MatchConditionActive flags and MatchConditionCount. This
 * file registers every cell and spin with slots_ through an accessor that maps a slot number to a
 * model field. ScrollBar1 and the aktiv boxes are handed to slots_, whose Connect callback is
 * ShowMatchConditions. FormActivate refreshes part of the blocks and shows the controls of matches
 * 3 and 4 only while those matches are in play.
 */
#include "conditions/Matchvlk.h"

#include "context/Palette.h"
#include "model/SystemModel.h"

namespace vindra {

namespace {

// This is the horizontal distance between blocks. Frame rules at 35 + 159 j for j = 0..5 bound the
// five blocks, the last one at x 830.
constexpr int MatchBlockStep = 159;
// Tops of the four match rows, each one pixel under a horizontal rule at 79, 93, 107 and 121.
constexpr int MatchTops[] = {80, 94, 108, 122};

// The footer holds compute and close buttons, the row-count label LRadredov in its box, and the
// help button Button2 at the window's top-left corner.
EditorFooter Footer(TMatchvillkorF& f) {
    return {.Compute = {&f.Button13, "Button13", {627, 465, 93, 24}},
            .Close = {&f.Button1, "Button1", {720, 465, 57, 24}},
            .RowCount = &f.LRadredov,
            .RowCountBox = {446, 465, 140, 24},
            .RowCountAt = {449, 470},
            .Help = {&f.Button2, "Button2", {0, 0, 36, 25}}};
}

}  // namespace

// The slot editor is built from the Match group's active flags and count before any control
// exists; its controls are attached in ConnectHandlers.
TMatchvillkorF::TMatchvillkorF(AppContext& ctx)
    : Form("MatchvillkorF", "Matchvillkor", 867, 514, EditorFormStyle()), ctx_(ctx),
      slots_(ctx, {.Group = ConditionGroup::Match}, ctx.Model.MatchConditionActive, ctx.Model.MatchConditionCount) {
    CreateControls();
    ConnectHandlers();
}

void TMatchvillkorF::CreateControls() {
    using K = ControlKind;
    const QColor maroon = colors::Maroon;

    // The frame first, so that every control lies on top of it.
    std::vector<ControlSpec> frame;
    for (int j = 0; j <= 5; ++j)
        frame.push_back(
            ControlSpec{K::Shape, QString("Shape%1").arg(j + 1), 35 + MatchBlockStep * j, 50, 1, 393}.Rule(maroon));
    // The horizontal rules continue the numbering, from Shape7 at y 79 to Shape12 at y 441.
    int rule = 6;
    for (int y : {79, 93, 107, 121, 135, 441})
        frame.push_back(ControlSpec{K::Shape, QString("Shape%1").arg(++rule), 35, y, 796, 1}.Rule(maroon));
    BuildControls(this, frame);

    // One block; block k lies MatchBlockStep x (k - 1) further right and shows
    // "%1" as its number.
    auto block = [this, maroon](int k) {
        std::vector<ControlSpec> t = {
            ControlSpec{K::Shape, "StripGoals%1", 78, 226, 73, 18}.Rule(maroon),
            ControlSpec{K::Shape, "StripDiffs%1", 78, 414, 73, 18}.Rule(maroon),
            ControlSpec{K::Shape, "RuleTotals%1", 36, 256, 158, 1}.Rule(maroon),
            ControlSpec{K::Shape, "RuleDiffs%1", 36, 325, 158, 1}.Rule(maroon),
            {K::Label, "TextGoals%1", 94, 143, 70, 13, "Antal mål"},
            {K::Label, "TextDash%1", 111, 164, 8, 13, "-"},
            {K::Label, "TextMin%1", 76, 183, 24, 13, "min"},
            {K::Label, "TextMax%1", 126, 183, 24, 13, "max"},
            {K::Label, "TextMarked%1", 78, 198, 100, 13, "Antal markerade"},
            {K::Label, "TextInside%1", 80, 210, 100, 13, "inom intervallet"},
            {K::Label, "TextTotal%1", 79, 265, 100, 13, "Totalt antal mål"},
            {K::Label, "TextTotalDash%1", 111, 287, 8, 13, "-"},
            {K::Label, "TextDiff%1", 90, 331, 100, 13, "Målskillnad"},
            {K::Label, "TextDiffDash%1", 112, 353, 8, 13, "-"},
            {K::Label, "TextDiffMarked%1", 78, 386, 100, 13, "Antal markerade"},
            {K::Label, "TextDiffInside%1", 80, 398, 100, 13, "inom intervallet"},
            {&LVillkor[k], "LVillkor%1", 55, 58, 64, 13, "Villkor %1"},
            {&CBAktiv[k], "CBAktiv%1", 133, 57, 55, 17, "aktiv"},
            ControlSpec{&SEmin[k], "SE%1min", 69, 160, 38, 22}.Range(0, 20, 0),
            ControlSpec{&SEmax[k], "SE%1max", 123, 160, 38, 22}.Range(0, 20, 20),
            ControlSpec{&SENmin[k], "SEN%1min", 69, 282, 38, 24}.Range(0, 20, 0),
            ControlSpec{&SENmax[k], "SEN%1max", 124, 282, 38, 24}.Range(0, 80, 80),
            ControlSpec{&SEMsmin[k], "SEMs%1min", 71, 348, 38, 24}.Range(0, 20, 0),
            ControlSpec{&SEMsmax[k], "SEMs%1max", 123, 348, 38, 24}.Range(0, 10, 10),
        };
        // Match rows LV<k>M1..M4 are white until their MarkStates cells paint them.
        for (int m = 1; m <= MaxMatches; ++m)
            t.push_back(ControlSpec{&LV[k][m], "LV%1M" + QString::number(m), 36, MatchTops[m - 1], 158, 13,
                                    "Match " + QString::number(m)}
                            .Fill(colors::White)
                            .Centre());
        // Count cells for 0..4 sit under the goals strip (L) and the difference strip (Lms), 14
        // pixels apart.
        for (int n = 0; n <= 4; ++n) {
            t.push_back(ControlSpec{&L[k][n], "L%1" + QString::number(n), 80 + 14 * n, 228, 13, 14, QString::number(n)}
                            .Fill(colors::Lime)
                            .Centre());
            t.push_back(
                ControlSpec{&Lms[k][n], "Lms%1" + QString::number(n), 80 + 14 * n, 416, 13, 14, QString::number(n)}
                    .Fill(colors::Lime)
                    .Centre());
        }
        return t;
    };
    // For example, block 5 lies 4 × 159 = 636 pixels right of block 1.
    for (int k = 1; k <= SlotEditor::Blocks; ++k) BuildControls(this, block(k), {MatchBlockStep * (k - 1), 0, k});

    // ScrollBar1 runs from 1 to 16 with a large step of 5, one page of blocks.
    std::vector<ControlSpec> window = {
        HelpButtonControl(Footer(*this)),
        ControlSpec{&Lantalmatchvillkor, "Lantalmatchvillkor", 699, 8, 131, 16, "0 aktiva villkor"}.Centre(),
        ControlSpec{&ScrollBar1, "ScrollBar1", 35, 34, 796, 17}.Range(1, 16, 1).Step(5),
        ControlSpec{K::Label, "LegendMarked", 95, 465, 84, 14, " Markerad match "}.Fill(colors::Aqua),
        ControlSpec{K::Label, "LegendForbidden", 230, 465, 90, 14, "  Förbjudet antal  "}.Fill(colors::Red),
        ControlSpec{K::Label, "LegendAllowed", 324, 465, 84, 14, "  Tillåtet antal  "}.Fill(colors::Lime),
    };
    for (ControlSpec& s : FooterControls(Footer(*this))) window.push_back(std::move(s));
    BuildControls(this, window);
}

void TMatchvillkorF::ConnectHandlers() {
    SystemModel& m = ctx_.Model;
    // slots_ receives the bar, count label, titles and boxes first; ShowMatchConditions is then
    // passed to Connect as its redraw.
    slots_.Bar = ScrollBar1;
    slots_.CountLabel = Lantalmatchvillkor;
    slots_.Titles = LVillkor;
    slots_.Boxes = CBAktiv;
    slots_.Connect([this] { ShowMatchConditions(); });

    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        // Each accessor turns the slot number s that slots_ supplies into a reference into the
        // model, so one cell serves whichever slot its block shows. The lambdas capture m by
        // reference to ctx_.Model and capture mm or n by value.
        for (int mm = 1; mm <= MaxMatches; ++mm)
            matchCells_[k][mm] = &slots_.AddCell(
                LV[k][mm], k, MarkStates, [&m, mm](int s) -> Integer& { return m.MatchConditionMatches[s][mm]; });
        for (int n = 0; n <= 4; ++n) {
            goalCountCells_[k][n] = &slots_.AddCell(L[k][n], k, ForbiddenCountStates, [&m, n](int s) -> Integer& {
                return m.MatchConditionGoalsCounts[s][n];
            });
            diffCountCells_[k][n] = &slots_.AddCell(Lms[k][n], k, ForbiddenCountStates, [&m, n](int s) -> Integer& {
                return m.MatchConditionDiffCounts[s][n];
            });
        }
        // The spins bind the same way, to the slot's min and max fields.
        slots_.AddSpin(SEmin[k], k, [&m](int s) -> Integer& { return m.MatchConditionGoalsMin[s]; });
        slots_.AddSpin(SEmax[k], k, [&m](int s) -> Integer& { return m.MatchConditionGoalsMax[s]; });
        slots_.AddSpin(SENmin[k], k, [&m](int s) -> Integer& { return m.MatchConditionTotalMin[s]; });
        slots_.AddSpin(SENmax[k], k, [&m](int s) -> Integer& { return m.MatchConditionTotalMax[s]; });
        slots_.AddSpin(SEMsmin[k], k, [&m](int s) -> Integer& { return m.MatchConditionDiffMin[s]; });
        slots_.AddSpin(SEMsmax[k], k, [&m](int s) -> Integer& { return m.MatchConditionDiffMax[s]; });
    }

    ConnectFooter(*this, Footer(*this),
                  {.Compute = [this] { ctx_.Actions->BuildSystem(); },
                   .Help = [this] { ctx_.Actions->Show(WindowId::InfoMatchvillkorF); },
                   .Activate = [this] { FormActivate(); }});
}

void TMatchvillkorF::ShowRowCount(int rowCount) { ShowRowCountIn(LRadredov, rowCount); }

void TMatchvillkorF::ShowMatchConditions() {
    slots_.ShowBoxes();
    slots_.ShowTitles();
    // Painting runs section by section: match marks, goal range, goal counts, total range,
    // difference range, then difference counts.
    for (int k = 1; k <= SlotEditor::Blocks; ++k)
        for (int mm = 1; mm <= MaxMatches; ++mm) matchCells_[k][mm]->Paint();
    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        slots_.ShowSpin(SEmin[k]);
        slots_.ShowSpin(SEmax[k]);
    }
    for (int k = 1; k <= SlotEditor::Blocks; ++k)
        for (int n = 0; n <= 4; ++n) goalCountCells_[k][n]->Paint();
    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        slots_.ShowSpin(SENmin[k]);
        slots_.ShowSpin(SENmax[k]);
    }
    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        slots_.ShowSpin(SEMsmin[k]);
        slots_.ShowSpin(SEMsmax[k]);
    }
    for (int k = 1; k <= SlotEditor::Blocks; ++k)
        for (int n = 0; n <= 4; ++n) diffCountCells_[k][n]->Paint();
    // The count label follows the flags even when no shown box changed (a
    // reset or a load with active slots out of sight).
    slots_.ShowCountLabel();
}

void TMatchvillkorF::CountActiveMatchConditions() { slots_.CountActive(); }

void TMatchvillkorF::FormActivate() {
    // Only the goal range and goal counts 3 down to 0 are refreshed here; the other sections keep
    // what ShowMatchConditions drew.
    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        slots_.ShowSpin(SEmin[k]);
        slots_.ShowSpin(SEmax[k]);
    }
    // Goal counts 3 down to 0; count 4 is left as it is.
    for (int k = 1; k <= SlotEditor::Blocks; ++k)
        for (int n = 3; n >= 0; --n) goalCountCells_[k][n]->Paint();

    // LV row 3 and the count cells numbered 3 go with mc > 2; row 4 and the count cells numbered 4
    // go only with mc == 4.
    const int mc = ctx_.Model.MatchCount;
    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        for (QWidget* w :
             {static_cast<QWidget*>(LV[k][3]), static_cast<QWidget*>(L[k][3]), static_cast<QWidget*>(Lms[k][3])})
            slots_.ShowInPlay(w, mc > 2);
        for (QWidget* w :
             {static_cast<QWidget*>(LV[k][4]), static_cast<QWidget*>(L[k][4]), static_cast<QWidget*>(Lms[k][4])})
            slots_.ShowInPlay(w, mc == 4);
    }
}

void TMatchvillkorF::ShowMatchName(int m, const QString& name) {
    // Match numbers outside 1..4 are ignored, and a block whose label is null is skipped.
    if (m < 1 || m > 4) return;
    for (int k = 1; k <= 5; ++k)
        if (Label* l = LV[k][m]) l->SetCaption(name);
}

void TMatchvillkorF::ShowFromFirstSlot() {
    // A new position redraws through the bar's change handler; the slots
    // are drawn again in any case, as when the bar already stood there.
    ScrollBar1->SetPosition(1);
    ShowMatchConditions();
}

void TMatchvillkorF::CloseWhenOpen() {
    if (isVisible()) CloseForm();
}

}  // namespace vindra
