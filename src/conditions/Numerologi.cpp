/*
 * Builds and runs the goal-digit condition window: a table of pattern rows, each with a caption
 * and three state cells. A click writes the pattern's state into the model's DigitPatterns,
 * redraws the whole table from that array and discards the computed rows. Each redraw blanks every
 * cell, marks one cell per pattern with a state in 1..3, and tells the main window whether the
 * digit conditions are in use.
 */
#include "conditions/Numerologi.h"

#include "conditions/EditorParts.h"
#include "context/Palette.h"
#include "model/RowEngine.h"
#include "model/SystemModel.h"
#include "platform/Layout.h"

#include <iterator>

namespace vindra {

namespace {

EditorFooter Footer(TNummer& f) {
    return {.Compute = {&f.Button13, "Button13", {55, 388, 91, 25}},
            .Close = {&f.Button1, "Button1", {152, 388, 61, 25}}};
}

// Left edges of the three state columns, under the headers Måste, Får and Får ej. Each cell is 36
// wide, so the step of 37 leaves a one-pixel gap. Rows are 14 high on a step of 15 for the same
// reason.
constexpr int StateLefts[] = {114, 151, 188};
constexpr int FirstRowTop = 66, RowStep = 15;

struct PatternRow {
    int Pattern;       // index in DigitPatterns
    const char* Stem;  // the cells are <stem>1, <stem>2, <stem>3
    const char* Caption;
};

// The rows shown, top to bottom.
const PatternRow ShownRows[] = {
    {ettpar, "ettpar", "1 par"},
    {tvapar, "tvapar", "2 par"},
    {trepar, "trepar", "3 par"},
    {fyrapar, "fyrapar", "4 par"},
    {entriss, "entriss", "1 tretal"},
    {tvatriss, "tvatriss", "2 tretal"},
    {trissopar, "trissopar", "1 tretal+1 par"},
    {trissotvapar, "trissotvapar", "1 tretal+2 par"},
    {tvatrissopar, "tvatrissopar", "2 tretal+par"},
    {ettfyrtal, "ettfyrtal", "1 fyrtal"},
    {tvafyrtal, "tvafyrtal", "2 fyrtal"},
    {fyrtalopar, "fyrtalopar", "1 fyrtal+1 par"},
    {fyrtalotvapar, "fyrtalotvapar", "1 fyrtal+2 par"},
    {fyrtalotriss, "fyrtalotriss", "1 fyrtal+1 tretal"},
    {femtal, "femtal", " femtal"},
    {femtalopar, "femtalopar", "femtal+par"},
    {femtalotriss, "femtalotriss", "femtal+triss"},
    {sextal, "sextal", "sextal"},
    {sextalopar, "sextalopar", "sextal+par"},
    {sjutal, "sjutal", "sjutal"},
};
// Eight of a kind has a hidden row under the others; singles a row right
// of the window's visible area.
const PatternRow HiddenRow{attatal, "attatal", "åttatal"};
const PatternRow OffScreenRow{singlar, "singlar", "singlar"};

}  // namespace

TNummer::TNummer(AppContext& ctx)
    : Form("Nummer", "Villkor på målsiffror", 261, 531, EditorFormStyle(FormPlacement::Designed)), ctx_(ctx) {
    CreateControls();
    ConnectHandlers();
}

void TNummer::CreateControls() {
    using K = ControlKind;
    const int shown = static_cast<int>(std::size(ShownRows));
    // The maroon shape starts one pixel above the first row and is one pixel taller than the rows.
    // For the 20 shown rows that is top 65 and height 15 × 20 + 1 = 301, ending where the last row
    // ends (351 + 14 = 365). The hidden row at 366 lies below it.
    std::vector<ControlSpec> t = {
        // The table lies on maroon: the one-pixel gaps between its cells
        // show as grid lines.
        ControlSpec{K::Shape, "Shape1", 29, FirstRowTop - 1, 196, RowStep * shown + 1}.Rule(colors::Maroon),
        ControlSpec{K::Label, "Label1", 30, 36, 82, 13, "Krav på varje"}.Centre(),
        ControlSpec{K::Label, "Label2", 30, 49, 82, 13, "rad i systemet"}.Centre(),
        ControlSpec{K::Label, "Label3", 114, 36, 36, 13, "Måste"}.Centre(),
        ControlSpec{K::Label, "Label4", 114, 49, 36, 13, "finnas"}.Centre(),
        ControlSpec{K::Label, "Label5", 151, 36, 36, 13, "Får"}.Centre(),
        ControlSpec{K::Label, "Label6", 151, 49, 36, 13, "finnas"}.Centre(),
        ControlSpec{K::Label, "Label7", 188, 36, 36, 13, "Får ej"}.Centre(),
        ControlSpec{K::Label, "Label8", 188, 49, 36, 13, "finnas"}.Centre(),
    };
    for (ControlSpec& s : FooterControls(Footer(*this))) t.push_back(std::move(s));
    t.insert(t.end(),
             {
                 {K::Label, "Label9", 20, 435, 236, 14, "Kraven är minsta krav."},
                 {K::Label, "Label10", 20, 453, 236, 14, "Exempel: \"1 par\" tolkas som minst ett par."},
                 {K::Label, "Label11", 20, 479, 236, 14, "\"2 par\" är två olika par, 1 fyrtal är ej två par."},
                 {K::Label, "Label12", 20, 500, 236, 14, "De vita rutorna är klickbara."},
             });
    // Cells land at left + StateLefts - 30. For left 30 that is 114, 151 and 188, under the
    // headers. For the off-screen row at left 300 it is 384, 421 and 458, beyond the 261-wide
    // window. An invisible row has its caption and cells hidden.
    auto addRow = [this, &t](const PatternRow& r, int left, int top, bool visible) {
        ControlSpec caption{&Caption[r.Pattern],         QString("Caption") + r.Stem, left, top, 82, 14,
                            QString::fromUtf8(r.Caption)};
        caption.Fill(palette::MainBackground);
        if (!visible) caption.Hidden();
        t.push_back(caption);
        for (int s = 1; s <= 3; ++s) {
            ControlSpec cell{
                &State[r.Pattern][s], QString(r.Stem) + QString::number(s), left + StateLefts[s - 1] - 30, top, 36, 14};
            cell.Fill(colors::White).Centre();
            if (!visible) cell.Hidden();
            t.push_back(cell);
        }
    };
    for (int i = 0; i < shown; ++i) addRow(ShownRows[i], 30, FirstRowTop + RowStep * i, true);
    addRow(HiddenRow, 30, FirstRowTop + RowStep * shown, false);
    addRow(OffScreenRow, 300, FirstRowTop, true);
    BuildControls(this, t);
}

void TNummer::ConnectHandlers() {
    // Handlers go on every index 0..21, so the cells of all 22 rows, the hidden and off-screen
    // ones included, must already exist from CreateControls.
    for (int p = 0; p <= 21; ++p)
        for (int s = 1; s <= 3; ++s) State[p][s]->OnClick = [this, p, s] { StateClicked(p, s); };
    ConnectFooter(*this, Footer(*this),
                  {.Compute = [this] { ctx_.Actions->BuildSystem(); }, .Activate = [this] { FormActivate(); }});
}

void TNummer::StateClicked(int pattern, int state) {
    ctx_.Model.DigitPatterns[pattern] = state;
    // The whole table is blanked and redrawn, since otherwise the cell of the pattern's previous
    // state would keep its X.
    ClearNumerologyMarks();
    ShowNumerologyConditions();
    // Also when the state was already that one.
    ctx_.Actions->DiscardRows();
}

void TNummer::ClearNumerologyMarks() {
    for (int p = 0; p <= 21; ++p)
        for (int s = 1; s <= 3; ++s) State[p][s]->SetCaption(QString());
}

void TNummer::ShowNumerologyConditions() {
    bool allMay = true;
    for (int p = 0; p <= 21; ++p) {
        const int v = ctx_.Model.DigitPatterns[p];
        if (v >= 1 && v <= 3) State[p][v]->SetCaption("X");
        // Every pattern counts, the two that no row shows included.
        if (v != 2) allMay = false;
    }
    // The flag is true unless every one of the 22 values is 2, the Får finnas column. A single
    // value other than 2 turns the digit conditions on, even one outside 1..3 that gets no mark.
    ctx_.Actions->ShowConditionsInUse(ConditionGroup::Digit, !allMay);
}

void TNummer::FormActivate() {
    // The frame moves only when the main window's position is known, to 720 pixels right of and 16
    // below its top left corner.
    if (const auto main = ctx_.Actions->WindowPosition(WindowId::Vindra)) MoveFrameTo(*main + QPoint(720, 16));
    ClearNumerologyMarks();
    ShowNumerologyConditions();
}

}  // namespace vindra
