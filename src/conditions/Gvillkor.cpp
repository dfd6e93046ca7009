/*
 * Lays out and wires the group-condition window. For each match it makes three sign cells,
 * goal-total cells 0..20 and goal-difference cells 0..10, plus five count cells 0..4 for each of
 * these three bands. Every cell becomes a SwitchCell bound to one entry of the model's group
 * tables. A click switches the entry and discards the computed rows, and a count click also
 * reports to the main window whether any count is forbidden.
 */
#include "conditions/Gvillkor.h"

#include "context/Palette.h"
#include "model/RowEngine.h"
#include "model/SystemModel.h"

namespace vindra {

namespace {

// Match m's cells sit 82 * (m - 1) to the right of match 1's: the "1" sign of match 3 lies at 93 +
// 164 = 257.
constexpr int MatchStep = 82;  // from one match's column to the next
constexpr int SignLefts[] = {93, 111, 129};
constexpr const char* SignCaptions[] = {"1", "X", "2"};
constexpr const char* SignSuffixes[] = {"1", "x", "2"};
// Count cell n of each band lies at 418 + 11 * n, so cell 4 is at 462.
constexpr int CountLeft = 418, CountStep = 11;

QString SignCellName(int m, int s) {
    // Names are LMarkm, the match and a sign suffix, so match 2's X is LMarkm2x; match 3's "2"
    // sign alone is named Lmarkm32.
    if (m == 3 && s == 3) return "Lmarkm32";
    return QString("LMarkm%1%2").arg(m).arg(SignSuffixes[s - 1]);
}

// Goal totals: 0..5 and 6..10 in two rows of narrow cells, 11..15 and
// 16..20 in two rows of wider ones.
QRect GoalSumCell(int n) {
    // For example, total 7 lies at x 98 on the second row, total 10 is widened to 16, and total 13
    // lies at x 114 on the third row.
    if (n <= 5) return {88 + 10 * n, 147, 9, 14};
    if (n <= 10) return {88 + 10 * (n - 6), 161, n == 10 ? 16 : 9, 14};
    if (n <= 15) return {88 + 13 * (n - 11), 177, 12, 14};
    return {88 + 13 * (n - 16), 191, 12, 14};
}

QRect GoalDiffCell(int n) {
    // Difference 8 lies at x 110 on the second row; difference 10 takes the caption F.
    if (n <= 5) return {90 + 10 * n, 226, 9, 13};
    return {90 + 10 * (n - 6), 240, 9, 13};
}

ControlSpec Cell(Label** target, const QString& name, QRect at, const QString& caption, const QColor& color) {
    return ControlSpec{target, name, at.left(), at.top(), at.width(), at.height(), caption}.Fill(color).Centre();
}

// Only the compute button: there is no Tillbaka, Info or row-count box, so FooterControls yields a
// single row.
EditorFooter Footer(TGruppvillkor& f) { return {.Compute = {&f.Button13, "Button13", {161, 269, 87, 21}}}; }

}  // namespace

TGruppvillkor::TGruppvillkor(AppContext& ctx)
    : Form("Gruppvillkor", "Markeringar", 499, 293, EditorFormStyle()), ctx_(ctx) {
    // The handlers read the control pointers that CreateControls sets up, so the controls must be
    // built first.
    CreateControls();
    ConnectHandlers();
}

void TGruppvillkor::CreateControls() {
    using K = ControlKind;
    std::vector<ControlSpec> t = {
        {K::Label, "Label1", 12, 8, 480, 14,
         "Här kan du markera ett valfritt antal tipstecken, mål och målskillnader i varje match."},
        {K::Label, "Label2", 12, 24, 480, 14,
         "Välj sedan hur många markeringar som får och inte får finnas i varje spelad rad."},
        ControlSpec{K::Label, "Label3", 88, 48, 56, 14, "Markerad"}.Fill(colors::Aqua).Centre(),
        ControlSpec{K::Label, "Label4", 150, 48, 64, 14, "Ej markerad"}.Fill(colors::White).Centre(),
        ControlSpec{K::Label, "Label5", 404, 44, 72, 14, " Tillåtet "}.Fill(colors::Lime).Centre(),
        ControlSpec{K::Label, "Label6", 404, 60, 72, 14, " Förbjudet "}.Fill(colors::Red).Centre(),
    };

    // The frame: maroon rules around the grid, between the matches and
    // between the three bands.
    const int gridLeft = 8, gridTop = 86, gridRight = 480, gridBottom = 262;
    // Numbering runs on across both loops: the five horizontal rules are Shape1..Shape5, the seven
    // vertical ones Shape6..Shape12.
    int shapeNo = 0;
    for (int y : {gridTop, 108, 134, 214, gridBottom})
        t.push_back(ControlSpec{K::Shape, QString("Shape%1").arg(++shapeNo), gridLeft, y, gridRight - gridLeft, 1}.Rule(
            colors::Maroon));
    for (int x :
         {gridLeft, 84, 84 + MatchStep, 84 + 2 * MatchStep, 84 + 3 * MatchStep, 84 + 4 * MatchStep, gridRight - 1})
        t.push_back(
            ControlSpec{K::Shape, QString("Shape%1").arg(++shapeNo), x, gridTop, 1, gridBottom - gridTop + 1}.Rule(
                colors::Maroon));

    // Continues after the six fixed labels, so the match headings start at Label7.
    int labelNo = 6;
    auto text = [&](int left, int top, int width, const char* caption, bool centred) {
        t.push_back(
            ControlSpec{K::Label, QString("Label%1").arg(++labelNo), left, top, width, 14, QString::fromUtf8(caption)}
                .Centre(centred));
    };
    const char* const headings[] = {"Match 1", "Match 2", "Match 3", "Match 4"};
    // headings holds four captions, so this loop needs MaxMatches to be at most 4.
    for (int m = 1; m <= MaxMatches; ++m) text(86 + MatchStep * (m - 1), 91, 78, headings[m - 1], true);
    text(CountLeft - 4, 91, 62, "Antal", true);
    text(14, 113, 68, "Tipstecken", false);
    text(14, 161, 68, "Antal mål", false);
    text(14, 175, 68, "i matchen", false);
    text(14, 233, 68, "Målskillnad", false);

    for (int m = 1; m <= MaxMatches; ++m) {
        const int dx = MatchStep * (m - 1);
        for (int s = 1; s <= 3; ++s)
            t.push_back(Cell(&LMarkm[m][s], SignCellName(m, s), QRect(SignLefts[s - 1] + dx, 113, 17, 14),
                             SignCaptions[s - 1], colors::White));
        for (int n = 0; n <= 20; ++n) {
            ControlSpec c = Cell(&LMM[m][n], QString("LM%1M%2").arg(m).arg(n), GoalSumCell(n).translated(dx, 0),
                                 QString::number(n), colors::White);
            // Two-digit totals in a smaller type, so that neighbours stay apart.
            if (n >= 10) c.Pixels(9);
            t.push_back(c);
        }
        for (int n = 0; n <= 10; ++n)
            t.push_back(Cell(&LMS[m][n], QString("LMS%1%2").arg(m).arg(n), GoalDiffCell(n).translated(dx, 0),
                             n == 10 ? QString("F") : QString::number(n), colors::White));
    }
    for (int n = 0; n <= 4; ++n) {
        // The three count bands share columns: signs on row 113, goal totals on 168 and
        // differences on 233, all lime at start.
        const int left = CountLeft + CountStep * n;
        t.push_back(
            Cell(&LAntalm[n], QString("LAntalm%1").arg(n), QRect(left, 113, 11, 14), QString::number(n), colors::Lime));
        t.push_back(Cell(&LAntalmal[n], QString("LAntalmal%1").arg(n), QRect(left, 168, 11, 14), QString::number(n),
                         colors::Lime));
        t.push_back(Cell(&LAntalmalsk[n], QString("LAntalmalsk%1").arg(n), QRect(left, 233, 11, 14), QString::number(n),
                         colors::Lime));
    }
    for (ControlSpec& s : FooterControls(Footer(*this))) t.push_back(std::move(s));
    BuildControls(this, t);
}

void TGruppvillkor::ConnectHandlers() {
    SystemModel& md = ctx_.Model;
    // In the order ShowGroupConditions paints them.
    cells_.reserve(155);
    for (int m = 1; m <= MaxMatches; ++m)
        for (int s = 1; s <= 3; ++s) cells_.push_back(CellFor(LMarkm[m][s], MarkStates, md.GroupSignMarks[m][s]));
    // Cells from firstCount up to firstTotal are the count cells; with four matches these are
    // indices 12..26, and the rest are marks.
    const std::size_t firstCount = cells_.size();
    for (int n = 0; n <= 4; ++n) cells_.push_back(CellFor(LAntalm[n], AllowedCountStates, md.GroupSignCountAllowed[n]));
    for (int n = 0; n <= 4; ++n)
        cells_.push_back(CellFor(LAntalmal[n], AllowedCountStates, md.GroupGoalSumCountAllowed[n]));
    for (int n = 0; n <= 4; ++n)
        cells_.push_back(CellFor(LAntalmalsk[n], AllowedCountStates, md.GroupGoalDiffCountAllowed[n]));
    const std::size_t firstTotal = cells_.size();
    for (int m = 1; m <= MaxMatches; ++m)
        for (int n = 0; n <= 20; ++n) cells_.push_back(CellFor(LMM[m][n], MarkStates, md.GroupGoalSumMarks[m][n]));
    for (int m = 1; m <= MaxMatches; ++m)
        for (int n = 0; n <= 10; ++n) cells_.push_back(CellFor(LMS[m][n], MarkStates, md.GroupGoalDiffMarks[m][n]));

    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const bool count = i >= firstCount && i < firstTotal;
        // The handler keeps the index and looks the cell up at click time, so it does not depend
        // on where cells_ stores the cell.
        cells_[i].Cell->OnClick = [this, i, count] {
            if (count)
                CountClicked(cells_[i]);
            else
                MarkClicked(cells_[i]);
        };
    }
    // No Help action is given, as the footer has no Info button; each activation moves the window
    // beside the main window.
    ConnectFooter(*this, Footer(*this),
                  {.Compute = [this] { ctx_.Actions->BuildSystem(); }, .Activate = [this] { FormActivate(); }});
}

void TGruppvillkor::MarkClicked(const SwitchCell& cell) {
    cell.Switch(ClickReads::Table);
    // Marks alone never reject a row while every count is allowed: the
    // switch stays as it is.
    ctx_.Actions->DiscardRows();
}

// Unlike a mark, a count can reject rows, so after the switch the main window's conditions box is
// worked out again.
void TGruppvillkor::CountClicked(const SwitchCell& cell) {
    cell.Switch(ClickReads::Table);
    ctx_.Actions->DiscardRows();
    UpdateGroupConditionsBox();
}

void TGruppvillkor::ShowGroupConditions() {
    for (const SwitchCell& c : cells_) c.Paint();
}

void TGruppvillkor::UpdateGroupConditionsBox() {
    const SystemModel& m = ctx_.Model;
    // A zero flag in any of the three bands makes this true. With 2 matches only counts 0..2 are
    // checked, so a forbidden count 3 changes nothing.
    bool forbidden = false;
    // Counts above the live matches cannot occur and are ignored.
    for (int n = 0; n <= m.MatchCount && n <= 4; ++n)
        if (m.GroupSignCountAllowed[n] == 0 || m.GroupGoalSumCountAllowed[n] == 0 ||
            m.GroupGoalDiffCountAllowed[n] == 0)
            forbidden = true;
    ctx_.Actions->ShowConditionsInUse(ConditionGroup::Group, forbidden);
}

void TGruppvillkor::FormActivate() {
    // Without a reported main-window position the window stays where it is; otherwise its frame
    // goes 472 right and 253 down from that position.
    if (const auto main = ctx_.Actions->WindowPosition(WindowId::Vindra)) MoveFrameTo(*main + QPoint(472, 253));
}

void TGruppvillkor::ShowGroupWindowMatchCount(int matchCount) {
    for (int m = 3; m <= 4; ++m) {
        // With a count of 3, match 4's mark cells hide and its count cell 4 is disabled, while
        // match 3's stay in play.
        const bool inPlay = matchCount >= m;
        for (int s = 1; s <= 3; ++s) LMarkm[m][s]->setVisible(inPlay);
        for (int n = 0; n <= 20; ++n) LMM[m][n]->setVisible(inPlay);
        for (int n = 0; n <= 10; ++n) LMS[m][n]->setVisible(inPlay);
        LAntalm[m]->setEnabled(inPlay);
        LAntalmal[m]->setEnabled(inPlay);
        LAntalmalsk[m]->setEnabled(inPlay);
    }
}

}  // namespace vindra
