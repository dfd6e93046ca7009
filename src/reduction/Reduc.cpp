/*
 * Runs the reduction window: four team-by-goal grids side by side (editable points, unreduced and
 * reduced distributions in percent, public distribution), the reduction target and method, and
 * buttons that hand work to ctx_.Actions. Controls are built from ControlSpec tables in drawing
 * order, frames and bars first and covers last, so later entries lie on top. Handlers write
 * straight into ctx_.Model: the target edit and point cells parse and clamp their text, and
 * activation refreshes counts, covers, percentages and colours. The remaining public methods let
 * other code push counts and distributions in.
 */
#include "reduction/Reduc.h"

#include <QButtonGroup>
#include <optional>

#include "context/Palette.h"
#include "platform/Layout.h"
#include "reduction/core/Reduction.h"

namespace vindra {

namespace {

const FormStyle ReductionStyle{
    .Color = palette::MainBackground, .Placement = FormPlacement::MainFormCenter, .MinimizeBox = false};

// The four goal grids: one column per team, one row per goal.
struct GridLayout {
    // Left x of each of the eight team columns. Top is the goal 0 row, and later rows follow
    // RowStep apart.
    int Lefts[8];
    int Width, Height, Top;
};
// Pixel layouts; the point grid is wider and taller for its edits.
constexpr GridLayout PointGrid{{48, 77, 107, 136, 166, 195, 225, 254}, 28, 17, 227};
constexpr GridLayout UnreducedGrid{{301, 325, 350, 374, 399, 423, 447, 471}, 21, 13, 229};
constexpr GridLayout ReducedGrid{{512, 536, 561, 585, 610, 634, 659, 683}, 19, 13, 229};
constexpr GridLayout PublicGrid{{724, 748, 773, 797, 822, 846, 871, 895}, 19, 13, 229};
constexpr int RowStep = 16;
// x of the goal heading columns: left of each of the four grids, plus one right of the public
// grid.
constexpr int RowHeadLefts[] = {34, 287, 497, 709, 921};
constexpr int MatchHeadTop = 196, TeamHeadTop = 212;

// The covers over the matches not in play: Lock1 over L, Lock2 over X,
// Lock3 over K, Lock4 over E, all at the same top and height.
constexpr int LockTop = 228, LockHeight = 176;
struct Cover {
    int Left, Width;
};
// The three-match covers hide match 4's columns. In the unreduced grid the cover runs from
// 447-1=446 to 471+21=492, which is width 46.
constexpr Cover ThreeMatchCovers[4] = {{446, 46}, {657, 47}, {869, 47}, {225, 57}};
// The two-match covers hide matches 3 and 4, e.g. from 399-1=398 to 492 in the unreduced grid.
constexpr Cover TwoMatchCovers[4] = {{398, 94}, {608, 96}, {820, 96}, {165, 116}};

QString Num(int n) { return QString::number(n); }
// For example, "E", 2, 3 gives "E23", and team 1 with goal 10 gives "E110".
QString CellName(const char* family, int team, int goal) { return family + Num(team) + Num(goal); }
// Goal 10 is headed "F".
QString GoalHead(int goal) { return goal == 10 ? QString("F") : Num(goal); }

// The text as a whole number (surrounding blanks allowed); nothing when it is not one.
std::optional<int> ReadInteger(const QString& text) {
    bool ok = false;
    // toInt fails on empty text, trailing characters and values outside int.
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

// A minus sign alone: the start of a negative number being typed.
bool IsLoneMinus(const QString& text) { return text.trimmed() == "-"; }

void SetText(Edit* e, const QString& text) {
    // Identical text is not set again, since setting it would run the edit's change handler again
    // from inside that handler.
    if (e->Text() != text) e->SetText(text);
}

// The Base role is an edit's background colour.
void SetEditLook(Edit* e, const QColor& background, bool bold) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, background);
    e->setPalette(p);
    QFont f = e->font();
    f.setBold(bold);
    e->setFont(f);
}

// The thin maroon bars of a grid: between its columns (a wider one between
// matches), round it, and between its rows.
void AddGridLines(std::vector<ControlSpec>& table, const GridLayout& g, int& shapeNo, bool withRows) {
    // The point grid's bars stand beside the edits only, as high as the covers.
    const int top = withRows ? g.Top - 3 : LockTop;
    // For the label grids the bottom is Top + 160 + Height + 2, e.g. 229+160+13+2 = 404 for the
    // unreduced grid.
    const int bottom = withRows ? g.Top + RowStep * 10 + g.Height + 2 : LockTop + LockHeight - 1;
    const int left = g.Lefts[0] - 3;
    const int right = g.Lefts[7] + g.Width + 2;
    auto bar = [&](int x, int y, int w, int h) {
        table.push_back(ControlSpec(ControlKind::Shape, "Shape" + Num(++shapeNo), x, y, w, h).Rule(colors::Maroon));
    };
    for (int t = 1; t <= 7; ++t) {
        const int gapStart = g.Lefts[t - 1] + g.Width;
        const int gap = g.Lefts[t] - gapStart;
        // t names the gap after team t, so even t lies between two matches and gets the wider bar.
        const int width = t % 2 == 0 ? 2 : 1;  // between matches, or between home and away
        if (!withRows && t % 2 == 1) continue;
        bar(gapStart + (gap - width) / 2, top, width, bottom - top + 1);
    }
    if (!withRows) return;
    bar(left, top, 1, bottom - top + 1);
    bar(right, top, 1, bottom - top + 1);
    for (int goal = 0; goal <= 11; ++goal) {
        // Goal 0's bar is the top edge and 11's is the bottom edge. The others run 2 px above rows
        // 1 to 10.
        const int y = goal == 0 ? top : goal == 11 ? bottom : g.Top + RowStep * goal - 2;
        bar(left, y, right - left + 1, 1);
    }
}

}  // namespace

TReducera::TReducera(AppContext& ctx)
    : Form("Reducera", "Reducering, kryssfördelning", 964, 501, ReductionStyle), ctx_(ctx) {
    // Controls exist before handlers are wired, and handlers before Edit1Change reads the edit's
    // initial "10000".
    CreateControls();
    ConnectHandlers();
    // The target is the edit's number from the start.
    Edit1Change();
}

void TReducera::CreateControls() {
    const QColor back = palette::MainBackground;
    // The group frames first, so that their contents lie on top.
    BuildControls(this, {
                            {ControlKind::Shape, "GroupBox1", 115, 41, 158, 74},
                            {ControlKind::Label, "GroupBox1Caption", 123, 34, 98, 14, "  Reduceringsmetod "},
                            {&RBVarreduc, "RBVarreduc", 127, 60, 140, 17, "Varierande reducering"},
                            {&RBRakreduc, "RBRakreduc", 127, 86, 140, 17, "Rak reducering"},
                            {&Button28, "Button28", 175, 120, 36, 21, "Info"},

                            {ControlKind::Shape, "GroupBox2", 311, 41, 159, 89},
                            {ControlKind::Label, "GroupBox2Caption", 319, 34, 70, 14, "  Antal rader  "},
                            {ControlKind::Label, "Label1", 323, 58, 75, 14, "Oreducerat:"},
                            {&LAntalRader, "LAntalRader", 405, 58, 55, 14, "0"},
                            {ControlKind::Label, "Label2", 323, 82, 75, 14, "Reducera till:"},
                            {&Edit1, "Edit1", 405, 79, 41, 19, "10000"},
                            {ControlKind::Label, "Label3", 323, 106, 75, 14, "Klara rader:"},
                            {&LKRader, "LKRader", 405, 106, 55, 14, "0"},

                            ControlSpec(&LAvbr, "LAvbr", 507, 59, 160, 14, "Reduceringen är avbruten!").Hidden(),
                            {&Button2, "Button2", 501, 78, 66, 24, "Reducera"},
                            {&Kavbryt, "Kavbryt", 569, 78, 44, 24, "Avbryt"},
                            {&Button3, "Button3", 615, 78, 50, 24, "Tillbaka"},
                            ControlSpec(&Button1, "Button1", 501, 104, 164, 24, "Ta bort all reducering").Disabled(),

                            ControlSpec(ControlKind::Label, "LR1", 48, 174, 200, 14, "Poäng, 0-100").Bold(),
                            ControlSpec(ControlKind::Label, "LR2", 301, 174, 200, 14, "Oreducerat system [%]").Bold(),
                            ControlSpec(ControlKind::Label, "LR3", 512, 174, 200, 14, "Reducerat system [%]").Bold(),
                            ControlSpec(ControlKind::Label, "LR4", 724, 174, 200, 14, "Kryssfördelning [%]").Bold(),

                            {&Button4, "Button4", 343, 412, 109, 24, "Överför till poäng"},
                            {&Button5, "Button5", 765, 412, 109, 24, "Överför till poäng"},
                            ControlSpec(&Button6, "Button6", 752, 440, 137, 24, "Hämta kryssfördelningen").Disabled(),
                        });
    // The frames are unfilled gray rectangles. Each caption label is painted in the background
    // colour over the frame's top line, so it reads like a group box title.
    for (const char* frame : {"GroupBox1", "GroupBox2"}) {
        auto* s = findChild<Shape*>(frame);
        s->SetNoBrush(true);
        s->SetPen(colors::Gray);
    }
    for (const char* caption : {"GroupBox1Caption", "GroupBox2Caption"}) findChild<Label*>(caption)->SetColor(back);
    RBVarreduc->SetChecked(true);
    // One method at a time, as in a group box.
    auto* methods = new QButtonGroup(this);
    methods->addButton(RBVarreduc);
    methods->addButton(RBRakreduc);
    Edit1->setAlignment(Qt::AlignLeft);

    CreateGrids();
}

void TReducera::CreateGrids() {
    std::vector<ControlSpec> table;
    const GridLayout* grids[] = {&PointGrid, &UnreducedGrid, &ReducedGrid, &PublicGrid};

    // The maroon lines lie under the cells.
    int shapeNo = 0;
    // Only the point grid is built without row bars.
    AddGridLines(table, PointGrid, shapeNo, false);
    for (const GridLayout* g : {&UnreducedGrid, &ReducedGrid, &PublicGrid}) AddGridLines(table, *g, shapeNo, true);

    // Headings: "Match m" over each pair of columns, "H" and "B" over each
    // column, the goals 0..9, F beside the rows.
    int headNo = 0;
    auto head = [&](int left, int top, int width, const QString& caption, bool bold) {
        table.push_back(
            ControlSpec(ControlKind::Label, "Head" + Num(++headNo), left, top, width, 14, caption).Centre().Bold(bold));
    };
    for (const GridLayout* g : grids) {
        for (int m = 1; m <= MaxMatches; ++m) {
            const int left = g->Lefts[2 * m - 2];
            const int right = g->Lefts[2 * m - 1] + g->Width;
            // Each match heading spans its two columns plus 6 px on each side.
            head(left - 6, MatchHeadTop, right - left + 12, "Match " + Num(m), false);
        }
        for (int t = 1; t <= TeamCount; ++t)
            head(g->Lefts[t - 1], TeamHeadTop, g->Width, t % 2 == 1 ? "H" : "B", false);
    }
    // Goal headings align with the label grids' rows at Top 229; the point grid, at 227, lies two
    // pixels higher.
    for (int left : RowHeadLefts)
        for (int goal = 0; goal <= GoalF; ++goal)
            head(left, UnreducedGrid.Top + RowStep * goal, 12, GoalHead(goal), true);

    // The cells.
    for (int t = 1; t <= TeamCount; ++t)
        for (int goal = 0; goal <= GoalF; ++goal) {
            const int i = t - 1;
            // The table entry stores the created edit into E[t][goal].
            table.push_back({&E[t][goal], CellName("E", t, goal), PointGrid.Lefts[i], PointGrid.Top + RowStep * goal,
                             PointGrid.Width, PointGrid.Height, "0"});
            auto cell = [&](Label** target, const char* family, const GridLayout& g) {
                table.push_back(ControlSpec(target, CellName(family, t, goal), g.Lefts[i], g.Top + RowStep * goal,
                                            g.Width, g.Height, "0")
                                    .Fill(palette::MainBackground)
                                    .Centre());
            };
            cell(&L[t][goal], "L", UnreducedGrid);
            cell(&X[t][goal], "X", ReducedGrid);
            cell(&K[t][goal], "K", PublicGrid);
        }

    // The covers last, so that they lie over the cells.
    for (int n = 1; n <= 4; ++n)
        table.push_back(ControlSpec(&Lock[n], "Lock" + Num(n), ThreeMatchCovers[n - 1].Left, LockTop,
                                    ThreeMatchCovers[n - 1].Width, LockHeight)
                            .Rule(palette::MainBackground)
                            .Hidden());

    BuildControls(this, table);
    // Alignment is set after BuildControls, because the edits exist only from then on.
    for (int t = 1; t <= TeamCount; ++t)
        for (int goal = 0; goal <= GoalF; ++goal) E[t][goal]->setAlignment(Qt::AlignCenter);
}

void TReducera::ConnectHandlers() {
    OnActivate = [this] { FormActivate(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button6->OnClick = [this] { ctx_.Actions->FetchPublicDistribution(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button28->OnClick = [this] { Button28Click(); };
    Edit1->OnChange = [this] { Edit1Change(); };
    // A minus sign left alone gives way to the number it stood for.
    Edit1->OnExit = [this] {
        // A lone minus left behind on exit gives way to the model's target.
        if (IsLoneMinus(Edit1->Text())) SetText(Edit1, Num(ctx_.Model.ReductionTarget));
    };
    for (int t = 1; t <= TeamCount; ++t)
        for (int goal = 0; goal <= GoalF; ++goal) {
            // Only team 2 goal 3 reads its points on every change; every other cell reads them
            // when it is left.
            if (t == 2 && goal == 3) {
                E[t][goal]->OnChange = [this] { E23Change(); };
                E[t][goal]->OnExit = [this] {
                    if (IsLoneMinus(E[2][3]->Text())) ReadPointCell(2, 3);
                };
            } else {
                E[t][goal]->OnExit = [this, t, goal] { PointCellExit(t, goal); };
            }
        }
}

// ---------------------------------------------------------------- Activation

void TReducera::FormActivate() {
    const SystemModel& m = ctx_.Model;
    // The reduced row count shows first, but an unreduced system overrides it with 0 and cleared
    // reduced cells.
    LKRader->SetCaption(Num(m.ReducedRowCount));
    if (m.RowsReduced == 0) {
        ClearReducedDistribution();
        LKRader->SetCaption("0");
    }
    Button1->setEnabled(m.RowsReduced == 1);
    LAvbr->hide();
    // Fetching is possible only when a draw is selected.
    Button6->setEnabled(m.SelectedDraw >= 1);
    CoverMatchesNotInPlay();
    // Clearing first matters because ShowUnreducedDistribution returns early when there are no
    // rows, leaving zeros.
    ClearUnreducedDistribution();
    ShowUnreducedDistribution();
    ColourCellsByMarks();
}

void TReducera::CoverMatchesNotInPlay() {
    const int matches = ctx_.Model.MatchCount;
    for (int n = 1; n <= 4; ++n) {
        // With four matches every cover is hidden.
        if (matches >= 4) {
            Lock[n]->hide();
            continue;
        }
        const Cover& c = (matches == 3 ? ThreeMatchCovers : TwoMatchCovers)[n - 1];
        // Geometry is set again on each activation because the match count may change between
        // activations.
        Lock[n]->setGeometry(c.Left, LockTop, c.Width, LockHeight);
        Lock[n]->show();
        // raise keeps each cover above the cells it hides.
        Lock[n]->raise();
    }
    // The point cells of the teams not in play are hidden; the label grids
    // lie under the covers.
    for (int t = 5; t <= 8; ++t) {
        // For example, three matches show teams 5 and 6 and hide teams 7 and 8.
        const bool inPlay = t <= 2 * matches;
        for (int goal = 0; goal <= GoalF; ++goal) E[t][goal]->setVisible(inPlay);
    }
}

void TReducera::ShowUnreducedDistribution() {
    const SystemModel& m = ctx_.Model;
    if (m.RowCount <= 0) return;
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            // Only nonzero percentages are bold.
            const QString text = Num(RoundedPercent(m.GoalFrequency[t][g], m.RowCount));
            L[t][g]->SetCaption(text);
            L[t][g]->SetBold(text != "0");
        }
}

void TReducera::ColourCellsByMarks() {
    const SystemModel& m = ctx_.Model;
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            const int letter = m.GoalMarks[t][g];
            const bool marked = letter != 0;
            // Marked goals get their letter's colour and bold text in the point grid, and a
            // highlight in the three label grids.
            SetEditLook(E[t][g], marked ? LetterColor(letter) : colors::White, marked);
            L[t][g]->SetColor(marked ? colors::Lime : palette::MainBackground);
            K[t][g]->SetColor(marked ? colors::Lime : palette::MainBackground);
            X[t][g]->SetColor(marked ? colors::Aqua : palette::MainBackground);
        }
}

// ---------------------------------------------------------------- Buttons

void TReducera::Button1Click() { ctx_.Actions->DropReduction(); }

void TReducera::Button2Click() { ctx_.Actions->ReduceRows(); }

void TReducera::Button3Click() { CloseForm(); }

void TReducera::Button4Click() {
    SystemModel& m = ctx_.Model;
    // Only teams in play are written to the model, while every team's edit gets the unreduced
    // percentage text.
    for (int t = 1; t <= 2 * m.MatchCount; ++t)
        for (int g = 0; g <= GoalF; ++g) m.ReductionPoints[t][g] = RoundedPercent(m.GoalFrequency[t][g], m.RowCount);
    // Only E23 reads its new text back (through its change handler).
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) E[t][g]->SetText(L[t][g]->Caption());
}

void TReducera::Button5Click() {
    SystemModel& m = ctx_.Model;
    for (int t = 1; t <= 2 * m.MatchCount; ++t)
        for (int g = 0; g <= GoalF; ++g) m.ReductionPoints[t][g] = m.PublicDistribution[t][g];
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) E[t][g]->SetText(K[t][g]->Caption());
}

void TReducera::Button28Click() { ctx_.Actions->Show(WindowId::InfoReduc); }

// ---------------------------------------------------------------- Edits

// The target is the edit's whole number; a text that is no number gives way
// to the target as it stands. Either way the edit shows the target, except
// for a minus sign typed alone, which stands as the start of a number.
void TReducera::Edit1Change() {
    SystemModel& m = ctx_.Model;
    // A lone minus is left as typed.
    if (IsLoneMinus(Edit1->Text())) return;
    // Non-numeric text such as "abc" keeps the old target, and the edit is reset to it.
    if (const auto v = ReadInteger(Edit1->Text())) m.ReductionTarget = *v;
    SetText(Edit1, Num(m.ReductionTarget));
}

void TReducera::ReadPointCell(int team, int goal) {
    Integer& points = ctx_.Model.ReductionPoints[team][goal];
    // Text that is not a number keeps the current points.
    int value = ReadInteger(E[team][goal]->Text()).value_or(points);
    // Values outside 0..100 become 100, e.g. "150" or "-5".
    if (value < 0 || value > 100) value = 100;
    points = value;
    // The text is written back in normal form, e.g. " 07" becomes "7".
    SetText(E[team][goal], Num(value));
}

void TReducera::PointCellExit(int team, int goal) { ReadPointCell(team, goal); }

void TReducera::E23Change() {
    // A lone minus waits for the rest of the number.
    if (!IsLoneMinus(E[2][3]->Text())) ReadPointCell(2, 3);
}

// ---------------------------------------------------------------- Services

void TReducera::ClearUnreducedDistribution() {
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            L[t][g]->SetCaption("0");
            L[t][g]->SetBold(false);
        }
}

void TReducera::ClearReducedDistribution() {
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            X[t][g]->SetCaption("0");
            X[t][g]->SetBold(false);
        }
}

void TReducera::WriteReducedDistribution(const TeamGoalGrid<Integer>& percent) {
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            X[t][g]->SetCaption(Num(percent[t][g]));
            X[t][g]->SetBold(percent[t][g] > 0);
        }
    // repaint draws at once instead of queueing, so the figures show while the caller is still
    // busy.
    if (isVisible()) repaint();
}

ReductionMethod TReducera::ChosenMethod() const {
    // An unchecked Varying button means Straight, since the two buttons are exclusive.
    return RBVarreduc->Checked() ? ReductionMethod::Varying : ReductionMethod::Straight;
}

void TReducera::ShowReducedRowCount(int count) { LKRader->SetCaption(Num(count)); }

void TReducera::ShowUnreducedRowCount(int count) { LAntalRader->SetCaption(Num(count)); }

void TReducera::ShowReductionStopped(bool shown) { LAvbr->setVisible(shown); }

void TReducera::EnableRemoveReduction(bool enabled) { Button1->setEnabled(enabled); }

void TReducera::ResetReduction() {
    LKRader->SetCaption("0");
    ClearReducedDistribution();
    Button1->setEnabled(false);
}

void TReducera::ShowComputedRowCount(int rowCount) {
    const QString count = Num(rowCount);
    LAntalRader->SetCaption(count);
    // The edit's change handler takes the count as the reduction target.
    Edit1->SetText(count);
}

void TReducera::ShowNoRows() { LAntalRader->SetCaption("0"); }

void TReducera::ClearReductionSettings() {
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) E[t][g]->SetText("0");
    ClearReducedDistribution();
    LKRader->SetCaption("0");
    LAntalRader->SetCaption("0");
}

void TReducera::ShowReductionTarget(int count) { Edit1->SetText(Num(count)); }

void TReducera::ShowPoints(const TeamGoalGrid<Integer>& points) {
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) E[t][g]->SetText(Num(points[t][g]));
}

void TReducera::ShowPublicShare(int team, int goal, const QString& text) {
    // Out-of-range team or goal numbers and missing cells are ignored.
    if (team < 1 || team > 8 || goal < 0 || goal > 10) return;
    if (Label* cell = K[team][goal]) cell->SetCaption(text);
}

}  // namespace vindra
