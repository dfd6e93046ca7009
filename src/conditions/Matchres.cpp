/*
 * Builds and drives the result-condition window. The left half shows one of up to 100 per-match
 * conditions, which marks result codes in each match's list and forbids counts 0..4 of marked
 * results. The right half shows three any-match conditions at a time, which mark codes out of all
 * 121 and forbid counts in the same way. Scroll bars choose what is shown, and their change
 * handlers redraw. Every click toggles a value in ctx_.Model, repaints its cell and recounts; each
 * recount discards the computed rows and brings the main window's result switch in step. The
 * per-match lists stay empty until FormActivate builds PossibleResults.
 */
#include "conditions/Matchres.h"

#include "conditions/EditorParts.h"
#include "context/Palette.h"
#include "model/RowEngine.h"
#include "model/SystemModel.h"
#include "platform/Layout.h"

namespace vindra {

namespace {

// A per-match list shows 13 codes at a time and an any-match column shows 12, out of result codes
// 1 to 121.
constexpr int ListRows = 13, ColumnRows = 12, ResultCodes = 121;
// Column bars run from 0 to ColumnLast, and position p shows codes p+1 to p+12.
constexpr int ColumnLast = ResultCodes - ColumnRows;  // 109: codes 110..121 shown

// Left edges per match block and per any-match column.
constexpr int MatchLefts[] = {113, 202, 290, 379};
constexpr int HomeHeadLefts[] = {113, 200, 289, 379};
constexpr int AwayHeadLefts[] = {131, 219, 308, 398};
constexpr int HomeGoalLefts[] = {112, 199, 288, 378};
constexpr int AwayGoalLefts[] = {129, 217, 306, 396};
constexpr int ListLefts[] = {144, 233, 322, 412};
constexpr int MarkLefts[] = {159, 248, 337, 426};
constexpr int ColumnHeadLefts[] = {633, 712, 791};
constexpr int ColumnLefts[] = {638, 717, 796};
constexpr int ColumnCountLefts[] = {634, 713, 792};

// Left, top, width, height, range, position and large step of ScrollBar1..9.
struct BarLayout {
    int Left, Top, Width, Height;
    int Min, Max, Position, LargeStep;
    bool Visible;
};
// ScrollBar1..4 start hidden with an empty range until FormActivate finds a list longer than 13.
// ScrollBar8 covers conditions 1 to 100 directly. ScrollBar9 stops at 97, so its third column
// reaches condition 97 + 3 = 100.
constexpr BarLayout Bars[9] = {
    {176, 105, 17, 184, 0, 0, 0, 1, false},          {266, 104, 17, 184, 0, 0, 0, 1, false},
    {355, 104, 17, 184, 0, 0, 0, 1, false},          {445, 104, 17, 184, 0, 0, 0, 1, false},
    {678, 110, 17, 166, 0, ColumnLast, 0, 11, true}, {757, 110, 17, 166, 0, ColumnLast, 0, 11, true},
    {836, 109, 17, 166, 0, ColumnLast, 0, 11, true}, {110, 64, 352, 17, 1, 100, 1, 10, true},
    {631, 64, 233, 17, 0, 97, 0, 10, true},
};

// Only the compute and close buttons are placed; this footer sets no row-count label and no help
// button.
EditorFooter Footer(TMatchresultat& f) {
    return {.Compute = {&f.Button13, "Button13", {398, 353, 94, 25}},
            .Close = {&f.Button1, "Button1", {492, 353, 57, 25}}};
}

QString GoalCaption(int g) { return g == GoalF ? QString("F") : QString::number(g); }
// For example, InUseText(3) gives "3 villkor" and Title(7) gives "Villkor 7".
QString InUseText(int n) { return QString::number(n) + " villkor"; }
QString Title(int condition) { return "Villkor " + QString::number(condition); }

// A count cell's caption, the count, with its size: the last is narrower.
ControlSpec CountCell(Label** target, const QString& name, int left, int top, int n) {
    // The cell is 14 pixels high and starts lime, the allowed colour of the legend.
    return ControlSpec{target, name, left, top, n == 4 ? 12 : 13, 14, QString::number(n)}.Fill(colors::Lime).Centre();
}

}  // namespace

// The columns are drawn only after the controls exist and are connected, because
// DrawAnyMatchColumn reads ScrollBar5..7 and writes LV.
TMatchresultat::TMatchresultat(AppContext& ctx)
    : Form("Matchresultat", "Matchresultat", 908, 444, EditorFormStyle()), ctx_(ctx) {
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    CreateControls();
    ConnectHandlers();
    // The columns show codes 1 to 12 from the start.
    for (int k = 1; k <= 3; ++k) DrawAnyMatchColumn(k);
}

// Every control is described as a ControlSpec and all of them are built together by the single
// BuildControls call at the end.
void TMatchresultat::CreateControls() {
    using K = ControlKind;
    const QColor maroon = colors::Maroon;

    // Grid lines first, so that everything else lies over them.
    std::vector<ControlSpec> rows = {
        ControlSpec{K::Shape, "LineTop", 40, 40, 861, 1}.Rule(maroon),
        ControlSpec{K::Shape, "LineBottom", 40, 345, 861, 1}.Rule(maroon),
        ControlSpec{K::Shape, "LineLeft", 40, 40, 1, 306}.Rule(maroon),
        ControlSpec{K::Shape, "LineRight", 900, 40, 1, 306}.Rule(maroon),
        ControlSpec{K::Shape, "LineHalves", 506, 40, 1, 306}.Rule(maroon),
        ControlSpec{K::Shape, "LineMatchesTop", 108, 102, 358, 1}.Rule(maroon),
        ControlSpec{K::Shape, "LineMatchesBottom", 108, 291, 358, 1}.Rule(maroon),
        ControlSpec{K::Shape, "LineColumnsTop", 630, 105, 227, 1}.Rule(maroon),
        ControlSpec{K::Shape, "LineColumnsBottom", 630, 279, 227, 1}.Rule(maroon),
    };
    // Vertical rules at the edges of the four match blocks, from 108 to 465 across.
    for (int x : {108, 196, 285, 375, 465})
        rows.push_back(ControlSpec{K::Shape, QString("LineMatch%1").arg(x), x, 84, 1, 208}.Rule(maroon));
    // Vertical rules bounding the three any-match columns.
    for (int x : {630, 706, 785, 856})
        rows.push_back(ControlSpec{K::Shape, QString("LineColumn%1").arg(x), x, 86, 1, 194}.Rule(maroon));

    // Left half: the per-match condition of ScrollBar8.
    rows.push_back({K::Label, "Label99", 190, 45, 187, 13, "Resultat i valda matcher"});
    rows.push_back({&Label98, "Label98", 384, 44, 60, 13, "Villkor 1"});
    for (int m = 1; m <= MaxMatches; ++m) {
        rows.push_back(
            {&LMatch[m], QString("LMatch%1").arg(m), MatchLefts[m - 1], 86, 60, 13, QString("Match %1").arg(m)});
        rows.push_back(
            ControlSpec{K::Label, QString("LHome%1").arg(m), HomeHeadLefts[m - 1], 106, 12, 13, "H"}.Centre());
        rows.push_back(
            ControlSpec{K::Label, QString("LAway%1").arg(m), AwayHeadLefts[m - 1], 106, 12, 13, "B"}.Centre());
        for (int side = 0; side <= 1; ++side) {
            // Match m's home team is 2m-1 and its away team is 2m, so match 3 holds teams 5 and 6.
            const int t = 2 * m - 1 + side;
            // Goal g sits at 120 + round(14.6 g), so goal 1 is at 135 and goal 2 at 149. The
            // labels start hidden; FormActivate shows the marked ones.
            const int left = side == 0 ? HomeGoalLefts[m - 1] : AwayGoalLefts[m - 1];
            // Goal 0 at 120 down to F at 266.
            for (int g = 0; g <= GoalF; ++g)
                rows.push_back(ControlSpec{&LS[t][g], QString("LS%1%2").arg(t).arg(g), left, 120 + (146 * g + 5) / 10,
                                           10, 13, GoalCaption(g)}
                                   .Centre()
                                   .Hidden());
        }
        // Thirteen white list cells per match, 14 pixels apart from top 105, so cell 13 starts at
        // 273.
        for (int k = 1; k <= ListRows; ++k)
            rows.push_back(
                ControlSpec{&LM[m][k], QString("LM%1%2").arg(m).arg(k), ListLefts[m - 1], 105 + 14 * (k - 1), 30, 13}
                    .Centre()
                    .Fill(colors::White));
        // LM<m>mark starts at "0" and later holds the total written by CountPerMatchMarks.
        rows.push_back({&LMmark[m], QString("LM%1mark").arg(m), MarkLefts[m - 1], 325, 30, 13, "0"});
    }
    rows.push_back({K::Label, "Label105", 129, 297, 232, 14, "Antal markerde resultat i varje spelad rad:"});
    // Count cells Label100..Label104 stand for counts 0 to 4, placed 14 pixels apart from x 364.
    for (int n = 0; n <= 4; ++n)
        rows.push_back(CountCell(&PerMatchCount[n], QString("Label10%1").arg(n), 364 + 14 * n, 297, n));
    rows.push_back({K::Label, "Label9", 47, 324, 80, 13, "Markerade:"});
    // Label16 later shows the number of per-match conditions in use, written by
    // CountPerMatchResultConditions.
    rows.push_back({&Label16, "Label16", 49, 260, 58, 13, "0 villkor"});

    // Right half: the three any-match conditions from ScrollBar9.
    rows.push_back({K::Label, "Label8", 634, 44, 226, 13, "Resultat bland alla matcher"});
    const char* columnHeads[] = {"LVlkA", "LVlkB", "LVlkC"};
    // Each column k gets a title, twelve code cells, five count cells L<k>n0..L<k>n4 and the mark
    // counter Lv<k>mark under the title.
    for (int k = 1; k <= 3; ++k) {
        rows.push_back({&LVlk[k], columnHeads[k - 1], ColumnHeadLefts[k - 1], 89, 70, 13, Title(k)});
        for (int i = 1; i <= ColumnRows; ++i)
            rows.push_back(
                ControlSpec{&LV[k][i], QString("LV%1%2").arg(k).arg(i), ColumnLefts[k - 1], 109 + 14 * (i - 1), 30, 13}
                    .Centre()
                    .Fill(colors::White));
        for (int n = 0; n <= 4; ++n)
            rows.push_back(CountCell(&AnyMatchCount[k][n], QString("L%1n%2").arg(k).arg(n),
                                     ColumnCountLefts[k - 1] + 14 * n, 296, n));
        rows.push_back({&Lvmark[k], QString("Lv%1mark").arg(k), ColumnHeadLefts[k - 1], 325, 70, 13, "0"});
    }
    rows.push_back({K::Label, "Label70", 519, 289, 110, 13, "Antal markerade"});
    rows.push_back({K::Label, "Label38", 519, 302, 110, 13, "i varje spelad rad."});
    rows.push_back({K::Label, "Label14", 518, 325, 112, 13, "Markerade i villkoret"});
    // Antalvlkv later shows the number of any-match conditions in use, written by
    // CountAnyMatchResultConditions.
    rows.push_back({&Antalvlkv, "Antalvlkv", 541, 260, 58, 13, "0 villkor"});

    // ScrollBar n takes its geometry and range from Bars[n-1] and is hidden where Visible is
    // false.
    for (int n = 1; n <= 9; ++n) {
        const BarLayout& b = Bars[n - 1];
        rows.push_back(ControlSpec(&ScrollBar[n], QString("ScrollBar%1").arg(n), b.Left, b.Top, b.Width, b.Height)
                           .Range(b.Min, b.Max, b.Position)
                           .Step(b.LargeStep)
                           .Hidden(!b.Visible));
    }

    // The legend, the buttons and the help texts.
    // Wide enough for its text, ending where the red legend begins.
    rows.push_back(ControlSpec{K::Label, "Label175", 669, 350, 75, 14, "  Tillåtet antal  "}
                       .Fill(colors::Lime)
                       .Ink(colors::Black)
                       .Pixels(11));
    rows.push_back(ControlSpec{K::Label, "Label174", 744, 350, 100, 14, "  Förbjudet antal  "}
                       .Fill(colors::Red)
                       .Ink(colors::Black)
                       .Pixels(11));
    // The footer's controls are appended after the legend, so they are built in the same call.
    for (ControlSpec& s : FooterControls(Footer(*this))) rows.push_back(std::move(s));
    rows.push_back({K::Label, "Label15", 47, 361, 340, 14, "Markera valfria resultat i valfria matcher."});
    rows.push_back(
        {K::Label, "Label17", 47, 380, 490, 14, "Välj sedan hur många markerade resultat som får och inte får"});
    rows.push_back(
        {K::Label, "Label26", 47, 394, 490, 14, "finnas i varje spelad rad. Rödmarkera de antal som inte får finnas."});
    rows.push_back({K::Label, "Label29", 47, 413, 490, 14, "Det finns plats för 100 olika villkor."});
    rows.push_back(
        {K::Label, "Label30", 550, 380, 358, 14, "Här får ett valt resultat finnas på vilken som helst av matcherna."});
    rows.push_back(
        {K::Label, "Label31", 550, 399, 358, 14, "För övrigt fungerar det på sammam sätt som på vänstra sidan. "});
    BuildControls(this, rows);
}

// Each handler lambda captures its indexes by value, so every control keeps its own m, k, i or n.
void TMatchresultat::ConnectHandlers() {
    for (int m = 1; m <= MaxMatches; ++m) {
        // Moving a list bar redraws only that match's 13 cells.
        ScrollBar[m]->OnChange = [this, m] { ShowResultListMatch(m); };
        for (int k = 1; k <= ListRows; ++k) LM[m][k]->OnClick = [this, m, k] { PerMatchCellClick(m, k); };
    }
    for (int k = 1; k <= 3; ++k) {
        // ScrollBar5..7 belong to any-match columns 1..3, hence the offset of 4.
        ScrollBar[4 + k]->OnChange = [this, k] { DrawAnyMatchColumn(k); };
        for (int i = 1; i <= ColumnRows; ++i) LV[k][i]->OnClick = [this, k, i] { AnyMatchCellClick(k, i); };
        for (int n = 0; n <= 4; ++n) AnyMatchCount[k][n]->OnClick = [this, k, n] { AnyMatchCountClick(k, n); };
    }
    for (int n = 0; n <= 4; ++n) PerMatchCount[n]->OnClick = [this, n] { PerMatchCountClick(n); };
    // Moving ScrollBar8 or ScrollBar9 changes which conditions are shown. Both redraws also
    // recount, and recounting discards the rows.
    ScrollBar[8]->OnChange = [this] { ShowPerMatchResultCondition(); };
    ScrollBar[9]->OnChange = [this] { ShowAnyMatchResultConditions(); };

    // Compute builds the system through the main actions; Activate runs FormActivate, so each
    // activation rebuilds the lists.
    ConnectFooter(*this, Footer(*this),
                  {.Compute = [this] { ctx_.Actions->BuildSystem(); }, .Activate = [this] { FormActivate(); }});
    // Closing refreshes the main window's result switch.
    OnClose = [this] { FormClose(); };
}

// ---------------------------------------------------------------- Counting

void TMatchresultat::ResetRowsNow() { ctx_.Actions->DiscardRows(); }

// Every recount calls this last, so the switch reflects the model after the change.
void TMatchresultat::UpdateResultConditionsBox() {
    ctx_.Actions->ShowConditionsInUse(ConditionGroup::Result, AnyResultCountForbidden(ctx_.Model));
}

void TMatchresultat::CountPerMatchResultConditions() {
    // ResultConditionsInUse is also given the match count, so the total depends on how many
    // matches are played as well as on the forbidden counts.
    Label16->SetCaption(InUseText(ResultConditionsInUse(ctx_.Model.PerMatchResultCounts, ctx_.Model.MatchCount)));
    // A change of counts can alter which rows pass, so the computed rows are discarded before the
    // switch is updated.
    ResetRowsNow();
    UpdateResultConditionsBox();
}

void TMatchresultat::CountAnyMatchResultConditions() {
    Antalvlkv->SetCaption(InUseText(ResultConditionsInUse(ctx_.Model.AnyMatchResultCounts, ctx_.Model.MatchCount)));
    ResetRowsNow();
    UpdateResultConditionsBox();
}

void TMatchresultat::CountPerMatchMarks(int m) {
    // Only the condition that ScrollBar8 shows is counted for match m.
    LMmark[m]->SetCaption(QString::number(MarkedResults(ctx_.Model.PerMatchResultMarks[m][PerMatchCondition()])));
    // A change of marks discards the rows even though Label16's total is left as it is.
    ResetRowsNow();
    UpdateResultConditionsBox();
}

void TMatchresultat::CountAnyMatchMarks(int k) {
    const int c = AnyMatchCondition(k);
    const int n = MarkedResults(ctx_.Model.AnyMatchResultMarks[c]);
    Lvmark[k]->SetCaption(QString::number(n));
    // The count is stored in AnyMatchMarkCount[c]; ShowAnyMatchResultConditions reads that stored
    // value for Lv<k>mark before recounting.
    ctx_.Model.AnyMatchMarkCount[c] = n;
    // This ends in CountAnyMatchResultConditions, which discards the rows and updates the switch.
    CountAnyMatchResultConditions();
}

// ---------------------------------------------------------------- Drawing

int TMatchresultat::ListCode(int m, int k) const {
    // Bar position p and cell k give list index p+k, so with the bar at 2, cell 1 shows
    // PossibleResults[m][3]. Indexes outside 1..121 give 0, which callers treat as an empty cell.
    const int at = ScrollBar[m]->Position() + k;
    return at >= 1 && at <= ResultCodes ? PossibleResults[m][at] : 0;
}

void TMatchresultat::PaintListCell(int m, int k, int code) {
    // Any nonzero mark in the shown per-match condition paints the cell aqua.
    const bool marked = ctx_.Model.PerMatchResultMarks[m][PerMatchCondition()][code] != 0;
    LM[m][k]->SetColor(marked ? colors::Aqua : colors::White);
}

void TMatchresultat::ShowResultListMatch(int m) {
    for (int k = 1; k <= ListRows; ++k) {
        const int r = ListCode(m, k);
        // A cell with a code gets its text from ResultTexts and its mark colour.
        if (r != 0) {
            LM[m][k]->SetCaption(QString::fromStdString(ctx_.Model.ResultTexts[r]));
            PaintListCell(m, k, r);
        } else {
            LM[m][k]->SetCaption(QString());  // past the end: the colour stays
        }
    }
}

void TMatchresultat::ShowPerMatchResultCondition() {
    const SystemModel& md = ctx_.Model;
    // The condition is read once from ScrollBar8, so the title, count colours, list colours and
    // mark counts all refer to the same condition.
    const int c = PerMatchCondition();
    Label98->SetCaption(Title(c));
    // A count cell is red when that count is forbidden and lime when it is allowed.
    for (int n = 0; n <= 4; ++n)
        PerMatchCount[n]->SetColor(md.PerMatchResultCounts[c][n] != 0 ? colors::Red : colors::Lime);
    // The lists keep the entries of the last activation; only their colours
    // follow the condition shown.
    for (int m = 1; m <= MaxMatches; ++m)
        for (int k = 1; k <= ListRows; ++k)
            if (const int r = ListCode(m, k); r != 0) PaintListCell(m, k, r);
    // Each CountPerMatchMarks call discards the rows and updates the switch, so a condition change
    // does this four times before the final total is written.
    for (int m = 1; m <= MaxMatches; ++m) CountPerMatchMarks(m);
    CountPerMatchResultConditions();
}

void TMatchresultat::DrawAnyMatchColumn(int k) {
    const SystemModel& md = ctx_.Model;
    const int c = AnyMatchCondition(k);
    // A column's bar position p shows codes p+1 to p+12; with p = 109 the last cell holds code
    // 121.
    const int p = ScrollBar[4 + k]->Position();
    for (int i = 1; i <= ColumnRows; ++i) {
        const int r = p + i;
        // An index outside 1..121 leaves the cell untouched.
        if (r < 1 || r > ResultCodes) continue;
        LV[k][i]->SetCaption(QString::fromStdString(md.ResultTexts[r]));
        LV[k][i]->SetColor(md.AnyMatchResultMarks[c][r] != 0 ? colors::Aqua : colors::White);
    }
}

void TMatchresultat::ShowAnyMatchResultConditions() {
    const SystemModel& md = ctx_.Model;
    for (int k = 1; k <= 3; ++k) LVlk[k]->SetCaption(Title(AnyMatchCondition(k)));
    for (int k = 1; k <= 3; ++k)
        for (int n = 0; n <= 4; ++n)
            AnyMatchCount[k][n]->SetColor(md.AnyMatchResultCounts[AnyMatchCondition(k)][n] != 0 ? colors::Red
                                                                                                : colors::Lime);
    // Lv<k>mark first shows the stored count; CountAnyMatchMarks below then recomputes it from the
    // marks and stores it again.
    for (int k = 1; k <= 3; ++k) Lvmark[k]->SetCaption(QString::number(md.AnyMatchMarkCount[AnyMatchCondition(k)]));
    // Only the colours are repainted here. The captions stay from the last DrawAnyMatchColumn,
    // because the codes shown depend on the column bar, not on the condition.
    for (int k = 1; k <= 3; ++k) {
        const int c = AnyMatchCondition(k);
        const int p = ScrollBar[4 + k]->Position();
        for (int i = 1; i <= ColumnRows; ++i)
            if (const int r = p + i; r >= 1 && r <= ResultCodes)
                LV[k][i]->SetColor(md.AnyMatchResultMarks[c][r] != 0 ? colors::Aqua : colors::White);
    }
    for (int k = 1; k <= 3; ++k) CountAnyMatchMarks(k);
}

// ---------------------------------------------------------------- Clicks

void TMatchresultat::PerMatchCellClick(int m, int k) {
    const int r = ListCode(m, k);
    // A cell past the end of the list has code 0 and ignores the click.
    if (r == 0) return;
    Integer& mark = ctx_.Model.PerMatchResultMarks[m][PerMatchCondition()][r];
    // The mark toggles between 0 and 1, and any value other than 1 becomes 1.
    mark = mark == 1 ? 0 : 1;
    LM[m][k]->SetColor(mark == 1 ? colors::Aqua : colors::White);
    CountPerMatchMarks(m);
}

void TMatchresultat::PerMatchCountClick(int n) {
    Integer& count = ctx_.Model.PerMatchResultCounts[PerMatchCondition()][n];
    // Any nonzero count counts as forbidden and becomes 0 on a click; 0 becomes 1.
    count = count != 0 ? 0 : 1;
    PerMatchCount[n]->SetColor(count == 1 ? colors::Red : colors::Lime);
    // Only the family of counts is recounted; the mark counters are not touched.
    CountPerMatchResultConditions();
}

void TMatchresultat::AnyMatchCellClick(int k, int i) {
    // This uses the same index rule as DrawAnyMatchColumn, so the click hits the code shown in
    // that cell.
    const int r = ScrollBar[4 + k]->Position() + i;
    if (r < 1 || r > ResultCodes) return;
    Byte& mark = ctx_.Model.AnyMatchResultMarks[AnyMatchCondition(k)][r];
    mark = mark != 0 ? 0 : 1;
    LV[k][i]->SetColor(mark == 1 ? colors::Aqua : colors::White);
    // The recount updates AnyMatchMarkCount for the column's condition and the number of
    // conditions in use.
    CountAnyMatchMarks(k);
}

void TMatchresultat::AnyMatchCountClick(int k, int n) {
    Integer& count = ctx_.Model.AnyMatchResultCounts[AnyMatchCondition(k)][n];
    count = count != 0 ? 0 : 1;
    AnyMatchCount[k][n]->SetColor(count == 1 ? colors::Red : colors::Lime);
    CountAnyMatchResultConditions();
}

// ---------------------------------------------------------------- Window

void TMatchresultat::FormActivate() {
    const SystemModel& md = ctx_.Model;
    // 1. Placed 100 pixels under the main window's top edge.
    if (const auto main = ctx_.Actions->WindowPosition(WindowId::Vindra))
        MoveFrameTo(QPoint(FramePosition().x(), main->y() + 100));

    // 2. The controls of matches 3 and 4 take clicks only while in play.
    const bool three = md.MatchCount >= 3, four = md.MatchCount == 4;
    for (int k = 1; k <= 3; ++k) {
        AnyMatchCount[k][3]->setEnabled(three);
        AnyMatchCount[k][4]->setEnabled(four);
    }
    PerMatchCount[3]->setEnabled(three);
    PerMatchCount[4]->setEnabled(four);
    LMatch[3]->setEnabled(three);
    LMatch[4]->setEnabled(four);
    // Only the list cells are disabled; the LS goal labels and the any-match code cells stay
    // active.
    for (int k = 1; k <= ListRows; ++k) {
        LM[3][k]->setEnabled(three);
        LM[4][k]->setEnabled(four);
    }

    // 3. Lists to their tops and condition 1 shown; a bar that moves runs its
    // handler (another condition than 1 shown: drawn again, rows discarded).
    for (int m = 1; m <= MaxMatches; ++m) ScrollBar[m]->SetPosition(0);
    // Condition 1 is set before step 5, so the PerMatchCondition() read below gives the condition
    // the lists are built for.
    ScrollBar[8]->SetPosition(1);

    // 4. The marked goals in their letters' colours.
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            // GoalMarks holds a letter number per team and goal. A 0 hides the label; any other
            // letter shows it in LetterColor.
            const int letter = md.GoalMarks[t][g];
            LS[t][g]->setVisible(letter != 0);
            LS[t][g]->SetColor(LetterColor(letter));
        }

    // 5 and 6. The lists of the matches in play, built and drawn.
    const int c = PerMatchCondition();
    // Only the matches in play get a new list. For the others, PossibleResults and
    // PossibleResultCount keep what an earlier activation left.
    for (int m = 1; m <= md.MatchCount && m <= 4; ++m) {
        const int count = BuildResultList(md, m, c, PossibleResults[m]);
        PossibleResultCount[m] = count;
        // A list longer than 13 needs its bar. For example, 20 codes give a maximum of 7, so
        // positions 0..7 show entries 1..13 up to 8..20.
        const bool scrolls = count > ListRows;
        ScrollBar[m]->setVisible(scrolls);
        if (scrolls) ScrollBar[m]->setMaximum(count - ListRows);
    }
    // Long lists are drawn through ShowResultListMatch from position 0. Short ones are drawn
    // directly, and there an empty cell is also whitened, which ShowResultListMatch does not do.
    for (int m = 1; m <= md.MatchCount && m <= 4; ++m) {
        if (PossibleResultCount[m] > ListRows) {
            ShowResultListMatch(m);
            continue;
        }
        for (int k = 1; k <= ListRows; ++k) {
            const int r = PossibleResults[m][k];
            if (r != 0) {
                LM[m][k]->SetCaption(QString::fromStdString(md.ResultTexts[r]));
                PaintListCell(m, k, r);
            } else {
                LM[m][k]->SetCaption(QString());
                LM[m][k]->SetColor(colors::White);
            }
        }
    }
}

// Closing only refreshes the switch, because every click has already been written to the model.
void TMatchresultat::FormClose() { UpdateResultConditionsBox(); }

// ---------------------------------------------------------------- Reset and load

void TMatchresultat::ResetResultLists() {
    // Every list cell is cleared and whitened, and each mark counter is reset to "0", before the
    // bars move.
    for (int m = 1; m <= MaxMatches; ++m) {
        for (int k = 1; k <= ListRows; ++k) {
            LM[m][k]->SetColor(colors::White);
            LM[m][k]->SetCaption(QString());
        }
        LMmark[m]->SetCaption("0");
    }
    // The lists are then drawn from position 0 with whatever PossibleResults holds.
    for (int m = 1; m <= MaxMatches; ++m) ScrollBar[m]->SetPosition(0);
    for (int m = 1; m <= MaxMatches; ++m) ShowResultListMatch(m);
    // Each column moved off its top and back, so it is drawn again even when
    // it stood at the top already.
    for (int n : {7, 5, 6}) {
        ScrollBar[n]->SetPosition(1);
        ScrollBar[n]->SetPosition(0);
    }
}

// The bars are set to per-match condition 1 and any-match conditions 1..3 first. Both halves are
// then drawn explicitly, so they are redrawn even when a bar did not move.
void TMatchresultat::ShowFromFirstConditions() {
    ScrollBar[8]->SetPosition(1);
    ScrollBar[9]->SetPosition(0);
    ShowPerMatchResultCondition();
    ShowAnyMatchResultConditions();
    // The switch is updated last, after both recounts.
    UpdateResultConditionsBox();
}

}  // namespace vindra
