/*
 * Builds and runs the letter-group condition window: five blocks, each a grid of eight teams by
 * four letters plus nine count cells 0..8, driven by a SlotEditor that maps each block to the slot
 * the scroll bar puts there. Every letter and count cell is a two-state switch over the model's
 * LetterConditionMarks or LetterConditionCounts for its block's slot. Each letter cell has a
 * caption over it that shows only while picked and while its team is in play. The number of
 * matches at activation decides which teams and counts are in play.
 */
#include "conditions/VillkorAD.h"

#include <QChar>

#include "context/Palette.h"
#include "model/SystemModel.h"

namespace vindra {

namespace {

// A block's grid is 8 × 16 + 1 = 129 wide, so this step leaves room between blocks for a column of
// letter headings.
constexpr int ConditionBlockStep = 146;
constexpr int GridLeft = 69;   // team 1's column in block 1
constexpr int LetterTop = 95;  // row of letter A
constexpr int CountTop = 158;  // row of the count cells
// Each pitch is one pixel more than its cell (15 wide, 13 high, 13 wide), so the maroon panel
// shows through as grid lines.
constexpr int TeamPitch = 16, LetterPitch = 14, CountPitch = 14;

EditorFooter Footer(TADVillkor& f) {
    return {.Compute = {&f.Button13, "Button13", {640, 320, 94, 25}},
            .Close = {&f.Button1, "Button1", {740, 320, 57, 25}}};
}

QString LetterName(int l) { return QString(QChar('A' + l - 1)); }

// The two states of letter l's cell: white when not picked, the letter's
// colour when picked.
const Table<CellStates, 1, 4> LetterStates = [] {
    // Built once at static initialisation. State 0 is white and state 1 the letter's colour;
    // ShowMatchControls tests a cell's colour against white to tell a picked letter.
    Table<CellStates, 1, 4> s{};
    for (int l = 1; l <= 4; ++l) s[l] = CellStates{0, colors::White, 1, LetterColor(l)};
    return s;
}();

}  // namespace

TADVillkor::TADVillkor(AppContext& ctx)
    : Form("ADVillkor", "Villkor på ABCD", 862, 357, EditorFormStyle()), ctx_(ctx),
      slots_(ctx,
             {.Group = ConditionGroup::Letter,
              .Reads = ClickReads::Colour,
              .ResetOnCellClick = true,
              .RecountOnCellClick = true,
              .HideOutOfPlay = true},
             ctx.Model.LetterConditionActive, ctx.Model.LetterConditionCount) {
    CreateControls();
    ConnectHandlers();
}

void TADVillkor::CreateControls() {
    using K = ControlKind;
    const QColor maroon = colors::Maroon;

    // One block; block k lies ConditionBlockStep x (k - 1) further right and shows
    // "%1" as its number. The cells lie on maroon panels whose gaps between
    // the cells show as the grid.
    auto block = [this, maroon](int k) {
        // The grid panel begins at y 62, above the match and side headings. Its height of 95 - 62
        // + 4 × 14 = 89 ends it at 151, just past letter row D (137 + 13 = 150).
        std::vector<ControlSpec> t = {
            ControlSpec{&Lv[k], "Lv%1", GridLeft, 44, 63, 14, "Villkor %1"},
            {&CBAktiv[k], "CBAktiv%1", GridLeft + 70, 42, 56, 17, "aktiv"},
            ControlSpec{K::Shape, "Grid%1", GridLeft - 1, 62, 8 * TeamPitch + 1, LetterTop - 62 + 4 * LetterPitch}.Rule(
                maroon),
            ControlSpec{K::Shape, "CountGrid%1", GridLeft - 1, CountTop - 1, 9 * CountPitch + 1, CountPitch + 1}.Rule(
                maroon),
        };
        // Each match heading spans its two teams: it starts at team 2m - 1's column and is 2 × 16
        // - 1 = 31 wide. For example, M2 starts at 69 + 32 = 101.
        for (int m = 1; m <= MaxMatches; ++m)
            t.push_back(ControlSpec{K::Label, QString("HeadM%1_") + QString::number(m),
                                    GridLeft + 2 * TeamPitch * (m - 1), 63, 2 * TeamPitch - 1, 14,
                                    "M" + QString::number(m)}
                            .Ink(colors::White)
                            .Centre());
        for (int team = 1; team <= TeamCount; ++team) {
            const int left = GridLeft + TeamPitch * (team - 1);
            // Odd teams are labelled H and even teams B, so teams 2m - 1 and 2m form match m.
            t.push_back(ControlSpec{K::Label, QString("HeadSide%1_") + QString::number(team), left, 79, 15, 14,
                                    team % 2 == 1 ? "H" : "B"}
                            .Ink(colors::White)
                            .Centre());
            for (int l = 1; l <= 4; ++l) {
                const int top = LetterTop + LetterPitch * (l - 1);
                const QString digits = QString::number(team) + QString::number(l);
                t.push_back(ControlSpec{&L[k][team][l], "L%1" + digits, left, top, 15, 13}.Fill(colors::White));
                // The caption lies over its cell and shows only while the
                // letter is picked.
                t.push_back(
                    ControlSpec{&Letter[k][team][l], LetterName(l) + "%1" + digits, left, top, 15, 13, LetterName(l)}
                        .Fill(LetterColor(l))
                        .Centre()
                        .Hidden());
            }
        }
        for (int n = 0; n <= 8; ++n)
            t.push_back(ControlSpec{&LS[k][n], "LS%1" + QString::number(n), GridLeft + CountPitch * n, CountTop, 13, 13,
                                    QString::number(n)}
                            .Fill(colors::Lime)
                            .Centre());
        return t;
    };
    // Block k is built 146 × (k - 1) pixels to the right, with k as its number. Block 3 therefore
    // lies 292 pixels right of block 1, and its cells read L3.., LS3.. and so on.
    for (int k = 1; k <= SlotEditor::Blocks; ++k) BuildControls(this, block(k), {ConditionBlockStep * (k - 1), 0, k});

    // The letter headings: left of block 1, between the blocks, right of block 5.
    std::vector<ControlSpec> headings;
    // Six heading columns for five blocks. j = 0 puts one at 53, left of block 1, and each later j
    // is 146 further right. For example, j = 1 gives 199, between block 1's end at 197 and block
    // 2's start at 215.
    for (int j = 0; j <= SlotEditor::Blocks; ++j)
        for (int l = 1; l <= 4; ++l)
            headings.push_back(ControlSpec{K::Label, QString("HeadLetter%1_%2").arg(j).arg(l),
                                           GridLeft - 16 + ConditionBlockStep * j, LetterTop + LetterPitch * (l - 1),
                                           14, 13, LetterName(l)}
                                   .Bold()
                                   .Centre());
    BuildControls(this, headings);

    // The scroll position is the first slot shown. It runs from 1 to Slots - Blocks + 1 so the
    // fifth block never passes the last slot: with twenty slots that is 1..16. A page step moves
    // five slots.
    std::vector<ControlSpec> window = {
        ControlSpec{&LAntalADvillkor, "LAntalADvillkor", 700, 4, 150, 14, "0 aktiva villkor"}.Align(Qt::AlignRight |
                                                                                                    Qt::AlignVCenter),
        ControlSpec{&ScrollBar1, "ScrollBar1", GridLeft - 16, 22, ConditionBlockStep * 5 - 16, 17}
            .Range(1, SlotEditor::Slots - SlotEditor::Blocks + 1, 1)
            .Step(SlotEditor::Blocks),

        ControlSpec{K::Label, "LegendTitle", 53, 186, 122, 14, "M a r k e r i n g a r"}.Bold(),
        ControlSpec{K::Label, "LegendA", 180, 186, 15, 13, "A"}.Fill(colors::Fuchsia).Centre(),
        ControlSpec{K::Label, "LegendB", 198, 186, 15, 13, "B"}.Fill(colors::Yellow).Centre(),
        ControlSpec{K::Label, "LegendC", 216, 186, 15, 13, "C"}.Fill(colors::Aqua).Centre(),
        ControlSpec{K::Label, "LegendD", 234, 186, 15, 13, "D"}.Fill(colors::Silver).Centre(),
        ControlSpec{K::Label, "LegendAllowed", 266, 186, 88, 14, "Tillåtet antal"}.Fill(colors::Lime).Centre(),
        ControlSpec{K::Label, "LegendForbidden", 360, 186, 96, 14, "Förbjudet antal"}.Fill(colors::Red).Centre(),

        {K::Label, "Help1", 53, 212, 560, 14, "M1-M4 är matcherna 1-4"},
        {K::Label, "Help2", 53, 228, 560, 14, "Blir det ett A-mål för åtminstone något av hemmalagen?"},
        {K::Label, "Help3", 53, 244, 790, 14,
         "I så fall kan du markera A för hemmalagen under ett villkor och rödmarkera nollan. "
         "Det tar bort alla rader som inte har minst en av de markerade."},
        {K::Label, "Help4", 53, 260, 560, 14, "Du kan markera valfria bokstavsgrupper för valfria lag."},
        {K::Label, "Help5", 53, 276, 560, 14,
         "Välj sedan hur många av de markerade som får och inte får finnas i varje tillverkad rad."},
        {K::Label, "Help6", 53, 292, 560, 14, "Det finns plats för 20 olika villkor."},

    };
    for (ControlSpec& s : FooterControls(Footer(*this))) window.push_back(std::move(s));
    BuildControls(this, window);
}

void TADVillkor::ConnectHandlers() {
    SystemModel& m = ctx_.Model;
    slots_.Bar = ScrollBar1;
    slots_.CountLabel = LAntalADvillkor;
    slots_.Titles = Lv;
    slots_.Boxes = CBAktiv;
    slots_.Connect([this] { ShowABCDConditions(); });

    // Every click on a letter, a caption or a count discards the rows and
    // recounts the active slots onto the main window.
    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        for (int t = 1; t <= TeamCount; ++t)
            for (int l = 1; l <= 4; ++l) {
                // The accessor takes the slot number s, so one cell edits
                // LetterConditionMarks[s][t][l] of whichever slot its block shows at the time.
                SwitchCell& cell = slots_.AddCell(L[k][t][l], k, LetterStates[l], [&m, t, l](int s) -> Integer& {
                    return m.LetterConditionMarks[s][t][l];
                });
                Label* caption = Letter[k][t][l];
                // The caption follows each paint of its cell but stays hidden for teams not in
                // play, so repainting a picked letter of a hidden team does not bring its caption
                // back.
                cell.Painted = [this, caption, t](bool picked) { caption->setVisible(picked && teamShown_[t]); };
                // The caption covers its cell: a click on it is the cell's click.
                caption->OnClick = L[k][t][l]->OnClick;
                letterCells_[k][t][l] = &cell;
            }
        // One count cell for each number of teams, 0 through 8, over LetterConditionCounts[s][n].
        for (int n = 0; n <= 8; ++n)
            countCells_[k][n] = &slots_.AddCell(LS[k][n], k, ForbiddenCountStates,
                                                [&m, n](int s) -> Integer& { return m.LetterConditionCounts[s][n]; });
    }

    ConnectFooter(*this, Footer(*this),
                  {.Compute = [this] { ctx_.Actions->BuildSystem(); }, .Activate = [this] { FormActivate(); }});
}

void TADVillkor::ShowABCDConditions() {
    slots_.ShowBoxes();
    slots_.ShowTitles();
    PaintFirstABCDConditionRow();
    for (int k = 2; k <= SlotEditor::Blocks; ++k) PaintLetterCells(k);
    for (int k = 1; k <= SlotEditor::Blocks; ++k)
        for (int n = 0; n <= 8; ++n) countCells_[k][n]->Paint();
    // The count label follows the flags even when no shown box changed (a
    // reset or a load with active slots out of sight).
    slots_.ShowCountLabel();
}

void TADVillkor::ShowFromFirstSlot() {
    ScrollBar1->SetPosition(1);
    ShowABCDConditions();
}

void TADVillkor::PaintFirstABCDConditionRow() { PaintLetterCells(1); }

void TADVillkor::PaintLetterCells(int block) {
    for (int t = 1; t <= TeamCount; ++t)
        for (int l = 1; l <= 4; ++l) letterCells_[block][t][l]->Paint();
}

void TADVillkor::CountActiveABCDConditions() { slots_.CountActive(); }

void TADVillkor::ShowMatchControls(int match, bool shown) {
    // teamShown_ is set before the cells change, so a later Painted callback already knows whether
    // the team is in play. Match m covers teams 2m - 1 and 2m; match 3 gives teams 5 and 6.
    for (int t = 2 * match - 1; t <= 2 * match; ++t) teamShown_[t] = shown;
    for (int k = 1; k <= SlotEditor::Blocks; ++k)
        for (int t = 2 * match - 1; t <= 2 * match; ++t) {
            for (int l = 1; l <= 4; ++l) {
                slots_.ShowInPlay(L[k][t][l], shown);
                // A caption goes with its cell, and shows only while picked.
                Letter[k][t][l]->setVisible(shown && L[k][t][l]->Color() != colors::White);
            }
            // The count cells are indexed by the team number here, so match 3 toggles counts 5 and
            // 6 and match 4 toggles counts 7 and 8.
            slots_.ShowInPlay(LS[k][t], shown);
        }
}

void TADVillkor::ShowMatch3ABCDControls() { ShowMatchControls(3, true); }
void TADVillkor::HideMatch3ABCDControls() { ShowMatchControls(3, false); }
void TADVillkor::ShowMatch4ABCDControls() { ShowMatchControls(4, true); }
void TADVillkor::HideMatch4ABCDControls() { ShowMatchControls(4, false); }

void TADVillkor::FormActivate() {
    // Only 2, 3 or 4 matches change visibility. Any other value leaves the controls as the last
    // activation set them before the redraw.
    switch (ctx_.Model.MatchCount) {
    case 4:
        ShowMatch3ABCDControls();
        ShowMatch4ABCDControls();
        break;
    case 3:
        ShowMatch3ABCDControls();
        HideMatch4ABCDControls();
        break;
    case 2:
        HideMatch3ABCDControls();
        HideMatch4ABCDControls();
        break;
    default: break;
    }
    ShowABCDConditions();
}

}  // namespace vindra
