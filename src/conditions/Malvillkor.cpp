/*
 * Builds and drives the goal-condition editor: five blocks over the model's goal-condition slots,
 * each a grid of goal cells per team above a row of counts. CreateControls draws the outer frame,
 * repeats one block template at GoalBlockStep offsets and adds the window row. ConnectHandlers
 * hands the bar, titles and boxes to the SlotEditor, which is set to ClickReads::Colour. It binds
 * every goal cell to GoalConditionMarks[slot][team][goal] and every count cell to
 * GoalConditionCounts[slot][n]. ShowGoalConditions repaints from those tables, and FormActivate
 * takes matches 3 and 4 in or out of play by MatchCount.
 */
#include "conditions/Malvillkor.h"

#include "context/Palette.h"
#include "model/SystemModel.h"

namespace vindra {

namespace {

// Block 5 starts 640 pixels right of block 1, so its panel, at 60 + 640 and 150 wide, ends at x
// 850, inside the right frame rule at x 874.
constexpr int GoalBlockStep = 160;
// Columns are 18 or 19 pixels apart, so the 17-pixel cells leave one- or two-pixel gaps where the
// maroon panel shows through as grid lines.
constexpr int TeamLefts[] = {62, 80, 99, 117, 136, 154, 173, 191};

// Goals 0 and 1 get a space on each side, the goal numbered GoalF shows "F", and every other goal
// shows its plain number. For example, 0 gives " 0 " and 2 gives "2".
QString PaddedGoalCaption(int g) {
    if (g <= 1) return QString(" %1 ").arg(g);
    return g == GoalF ? QString("F") : QString::number(g);
}

// CreateControls and ConnectHandlers both read this layout, so they address the same buttons and
// row-count label.
EditorFooter Footer(TMalvillkorF& f) {
    return {.Compute = {&f.Button13, "Button13", {639, 371, 93, 25}},
            .Close = {&f.Button2, "Button2", {732, 371, 57, 25}},
            .RowCount = &f.LRadredov,
            .RowCountBox = {457, 371, 140, 26},
            .RowCountAt = {460, 377},
            .Help = {&f.Button1, "Button1", {0, 0, 36, 25}}};
}

}  // namespace

// The controls must exist before ConnectHandlers binds them into slots_.
TMalvillkorF::TMalvillkorF(AppContext& ctx)
    : Form("MalvillkorF", "Målvillkor", 911, 429, EditorFormStyle()), ctx_(ctx),
      slots_(ctx, {.Group = ConditionGroup::Goal, .Reads = ClickReads::Colour}, ctx.Model.GoalConditionActive,
             ctx.Model.GoalConditionCount) {
    CreateControls();
    ConnectHandlers();
}

void TMalvillkorF::CreateControls() {
    using K = ControlKind;
    const QColor maroon = colors::Maroon;

    // Two vertical rules at x 35 and x 874 and a bottom rule at y 350 frame the five blocks above
    // the legend row at y 372.
    BuildControls(this, {
                            ControlSpec{K::Shape, "Shape1", 35, 48, 1, 303}.Rule(maroon),
                            ControlSpec{K::Shape, "Shape2", 874, 48, 1, 303}.Rule(maroon),
                            ControlSpec{K::Shape, "Shape3", 37, 350, 838, 1}.Rule(maroon),
                        });

    // One block; block k lies GoalBlockStep x (k - 1) further right and shows
    // "%1" as its number. The goal grid lies on a maroon panel whose gaps
    // between the cells show as grid lines.
    auto block = [this, maroon](int k) {
        std::vector<ControlSpec> t = {
            ControlSpec{K::Shape, "Panel%1", 60, 79, 150, 222}.Rule(maroon),
            ControlSpec{K::Shape, "Strip%1", 62, 314, 147, 19}.Rule(maroon),
            ControlSpec{&LVillkor[k], "LVillkor%1", 70, 58, 63, 13, "Villkor %1"}.Centre(),
            {&CBAktiv[k], "CBAktiv%1", 140, 58, 59, 17, "aktiv"},
        };
        // Each "M m" header starts at its match's home column and is 35 pixels wide, so it spans
        // both of that match's team columns.
        for (int m = 1; m <= MaxMatches; ++m)
            t.push_back(ControlSpec{K::Label, QString("TextMatch%1_") + QString::number(m), TeamLefts[2 * m - 2], 81,
                                    35, 14, "M " + QString::number(m)}
                            .Ink(colors::White)
                            .Centre());
        for (int team = 1; team <= TeamCount; ++team) {
            t.push_back(ControlSpec{K::Label, QString("TextSide%1_") + QString::number(team), TeamLefts[team - 1], 97,
                                    17, 15, team % 2 == 1 ? "H" : "B"}
                            .Ink(colors::White)
                            .Centre());
            // Goal cells stack 17 pixels apart from y 113, one for each goal from 0 through GoalF.
            for (int g = 0; g <= GoalF; ++g)
                t.push_back(ControlSpec{&M[k][team][g], "M%1" + QString::number(team) + QString::number(g),
                                        TeamLefts[team - 1], 113 + 17 * g, 17, 16, PaddedGoalCaption(g)}
                                .Fill(colors::White)
                                .Centre());
        }
        // Count cells 0 to 8 are 16 pixels apart from x 64, inside the strip at y 314.
        for (int n = 0; n <= 8; ++n)
            t.push_back(ControlSpec{&L[k][n], "L%1" + QString::number(n), 64 + 16 * n, 316, 15, 15, QString::number(n)}
                            .Fill(colors::Lime)
                            .Centre());
        return t;
    };
    for (int k = 1; k <= SlotEditor::Blocks; ++k) BuildControls(this, block(k), {GoalBlockStep * (k - 1), 0, k});

    std::vector<ControlSpec> window = {
        HelpButtonControl(Footer(*this)),
        ControlSpec{&LAntalmalvillkor, "LAntalmalvillkor", 750, 10, 127, 13, "0 aktiva villkor"}.Centre(),
        ControlSpec{&ScrollBar1, "ScrollBar1", 35, 35, 840, 17}.Range(1, 16, 1).Step(5),
        ControlSpec{K::Label, "LegendMarked", 122, 372, 72, 14, " Markerat mål "}.Fill(colors::Aqua),
        ControlSpec{K::Label, "LegendForbidden", 234, 372, 90, 14, "  Förbjudet antal  "}.Fill(colors::Red),
        ControlSpec{K::Label, "LegendAllowed", 328, 372, 84, 14, "  Tillåtet antal  "}.Fill(colors::Lime),
    };
    for (ControlSpec& s : FooterControls(Footer(*this))) window.push_back(std::move(s));
    BuildControls(this, window);
}

void TMalvillkorF::ConnectHandlers() {
    SystemModel& m = ctx_.Model;
    slots_.Bar = ScrollBar1;
    slots_.CountLabel = LAntalmalvillkor;
    slots_.Titles = LVillkor;
    slots_.Boxes = CBAktiv;
    slots_.Connect([this] { ShowGoalConditions(); });

    // A click on a goal or count cell discards the rows like every other
    // condition edit: rows kept from before the click would no longer meet
    // the conditions on screen.
    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        // t, g and n are captured by value, so each accessor keeps its own model index, while the
        // slot index is passed in by the SlotEditor.
        for (int t = 1; t <= TeamCount; ++t)
            for (int g = 0; g <= GoalF; ++g)
                goalCells_[k][t][g] = &slots_.AddCell(
                    M[k][t][g], k, MarkStates, [&m, t, g](int s) -> Integer& { return m.GoalConditionMarks[s][t][g]; });
        for (int n = 0; n <= 8; ++n)
            countCells_[k][n] = &slots_.AddCell(L[k][n], k, ForbiddenCountStates,
                                                [&m, n](int s) -> Integer& { return m.GoalConditionCounts[s][n]; });
    }

    ConnectFooter(*this, Footer(*this),
                  {.Compute = [this] { ctx_.Actions->BuildSystem(); },
                   .Help = [this] { ctx_.Actions->Show(WindowId::InfoMalvillkorF); },
                   .Activate = [this] { FormActivate(); }});
}

void TMalvillkorF::ShowRowCount(int rowCount) { ShowRowCountIn(LRadredov, rowCount); }

void TMalvillkorF::ShowGoalConditions() {
    slots_.ShowBoxes();
    slots_.ShowTitles();
    PaintGoalConditionCells();
    // The count label follows the flags even when no shown box changed (a
    // reset or a load with active slots out of sight).
    slots_.ShowCountLabel();
}

// Count cells are painted first, then the 5 × 8 × (GoalF + 1) goal cells.
void TMalvillkorF::PaintGoalConditionCells() {
    for (int k = 1; k <= SlotEditor::Blocks; ++k)
        for (int n = 0; n <= 8; ++n) countCells_[k][n]->Paint();
    for (int k = 1; k <= SlotEditor::Blocks; ++k)
        for (int t = 1; t <= TeamCount; ++t)
            for (int g = 0; g <= GoalF; ++g) goalCells_[k][t][g]->Paint();
}

void TMalvillkorF::CountActiveGoalConditions() { slots_.CountActive(); }

// Match m owns teams 2m − 1 and 2m, so match 3 covers teams 5 and 6. Their goal cells go in or out
// of play together with count cells 5 and 6.
void TMalvillkorF::ShowMatchCells(int match, bool enabled) {
    for (int k = 1; k <= SlotEditor::Blocks; ++k)
        for (int t = 2 * match - 1; t <= 2 * match; ++t) {
            for (int g = 0; g <= GoalF; ++g) slots_.ShowInPlay(M[k][t][g], enabled);
            slots_.ShowInPlay(L[k][t], enabled);
        }
}

void TMalvillkorF::EnableMatch3GoalCells() { ShowMatchCells(3, true); }
void TMalvillkorF::DisableMatch3GoalCells() { ShowMatchCells(3, false); }
void TMalvillkorF::EnableMatch4GoalCells() { ShowMatchCells(4, true); }
void TMalvillkorF::DisableMatch4GoalCells() { ShowMatchCells(4, false); }

void TMalvillkorF::FormActivate() {
    // Each case sets both match 3 and match 4, so a drop from four matches to two also disables
    // match 4. Any other MatchCount leaves the cells as they were.
    switch (ctx_.Model.MatchCount) {
    case 4:
        EnableMatch3GoalCells();
        EnableMatch4GoalCells();
        break;
    case 3:
        EnableMatch3GoalCells();
        DisableMatch4GoalCells();
        break;
    case 2:
        DisableMatch3GoalCells();
        DisableMatch4GoalCells();
        break;
    default: break;
    }
}

void TMalvillkorF::ShowFromFirstSlot() {
    // A new position redraws through the bar's change handler; the slots
    // are drawn again in any case, as when the bar already stood there.
    ScrollBar1->SetPosition(1);
    ShowGoalConditions();
}

}  // namespace vindra
