#include "conditions/Gvillkor.h"

#include "context/Palette.h"
#include "platform/Layout.h"

namespace vindra {

namespace {
constexpr int MatchStep = 82;  // from one match's column to the next
constexpr int SignLefts[] = {93, 111, 129};
constexpr const char* SignCaptions[] = {"1", "X", "2"};
constexpr const char* SignSuffixes[] = {"1", "x", "2"};
constexpr int CountLeft = 418, CountStep = 11;

QString SignCellName(int m, int s) {
    if (m == 3 && s == 3) return "Lmarkm32";
    return QString("LMarkm%1%2").arg(m).arg(SignSuffixes[s - 1]);
}

// Goal totals: 0..5 and 6..10 in two rows of narrow cells, 11..15 and
// 16..20 in two rows of wider ones.
QRect GoalSumCell(int n) {
    if (n <= 5) return {88 + 10 * n, 147, 9, 14};
    if (n <= 10) return {88 + 10 * (n - 6), 161, n == 10 ? 16 : 9, 14};
    if (n <= 15) return {88 + 13 * (n - 11), 177, 12, 14};
    return {88 + 13 * (n - 16), 191, 12, 14};
}

QRect GoalDiffCell(int n) {
    if (n <= 5) return {90 + 10 * n, 226, 9, 13};
    return {90 + 10 * (n - 6), 240, 9, 13};
}
}  // namespace

TGruppvillkor::TGruppvillkor(AppContext&)
    : Form("Gruppvillkor", "Markeringar", 499, 293,
           FormStyle{.Color = palette::MainBackground,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}) {
    std::vector<ControlSpec> rows = {
        {ControlKind::Label, "Label1", 12, 8, 480, 14,
         "Här kan du markera ett valfritt antal tipstecken, mål och målskillnader i varje "
         "match."},
        {ControlKind::Label, "Label2", 12, 24, 480, 14,
         "Välj sedan hur många markeringar som får och inte får finnas i varje spelad rad."},
        // The legend.
        ControlSpec(ControlKind::Label, "Label3", 88, 48, 56, 14, "Markerad")
            .Centre()
            .Fill(colors::Aqua),
        ControlSpec(ControlKind::Label, "Label4", 150, 48, 64, 14, "Ej markerad")
            .Centre()
            .Fill(colors::White),
        ControlSpec(ControlKind::Label, "Label5", 404, 44, 72, 14, " Tillåtet ")
            .Centre()
            .Fill(colors::Lime),
        ControlSpec(ControlKind::Label, "Label6", 404, 60, 72, 14, " Förbjudet ")
            .Centre()
            .Fill(colors::Red),
    };

    // The frame: maroon rules around the grid, between the matches and
    // between the three bands.
    int shapeNo = 0;
    auto rule = [&](int left, int top, int width, int height) {
        rows.push_back(ControlSpec(ControlKind::Shape, QString("Shape%1").arg(++shapeNo), left, top,
                                   width, height)
                           .Rule(colors::Maroon));
    };
    const int gridLeft = 8, gridTop = 86, gridRight = 480, gridBottom = 262;
    for (int y : {gridTop, 108, 134, 214, gridBottom}) rule(gridLeft, y, gridRight - gridLeft, 1);
    for (int x : {gridLeft, 84, 84 + MatchStep, 84 + 2 * MatchStep, 84 + 3 * MatchStep,
                  84 + 4 * MatchStep, gridRight - 1})
        rule(x, gridTop, 1, gridBottom - gridTop + 1);

    int labelNo = 6;
    auto text = [&](int left, int top, int width, const QString& caption, bool centred) {
        rows.push_back(ControlSpec(ControlKind::Label, QString("Label%1").arg(++labelNo), left, top,
                                   width, 14, caption)
                           .Centre(centred));
    };
    for (int m = 1; m <= 4; ++m) text(86 + MatchStep * (m - 1), 91, 78, QString("Match %1").arg(m), true);
    text(CountLeft - 4, 91, 62, "Antal", true);
    text(14, 113, 68, "Tipstecken", false);
    text(14, 161, 68, "Antal mål", false);
    text(14, 175, 68, "i matchen", false);
    text(14, 233, 68, "Målskillnad", false);

    auto cell = [](Label** target, const QString& name, QRect at, const QString& caption,
                   const QColor& color) {
        return ControlSpec(target, name, at.left(), at.top(), at.width(), at.height(), caption)
            .Centre()
            .Fill(color);
    };
    for (int m = 1; m <= 4; ++m) {
        const int dx = MatchStep * (m - 1);
        for (int s = 1; s <= 3; ++s)
            rows.push_back(cell(&LMarkm[m][s], SignCellName(m, s),
                                QRect(SignLefts[s - 1] + dx, 113, 17, 14), SignCaptions[s - 1],
                                colors::White));
        for (int n = 0; n <= 20; ++n) {
            ControlSpec c = cell(&LMM[m][n], QString("LM%1M%2").arg(m).arg(n),
                                 GoalSumCell(n).translated(dx, 0), QString::number(n),
                                 colors::White);
            // Two-digit totals in a smaller type, so that neighbours stay apart.
            if (n >= 10) c.Pixels(9);
            rows.push_back(c);
        }
        for (int n = 0; n <= 10; ++n)
            rows.push_back(cell(&LMS[m][n], QString("LMS%1%2").arg(m).arg(n),
                                GoalDiffCell(n).translated(dx, 0),
                                n == 10 ? QString("F") : QString::number(n), colors::White));
    }
    for (int n = 0; n <= 4; ++n) {
        const int left = CountLeft + CountStep * n;
        const QString digit = QString::number(n);
        rows.push_back(cell(&LAntalm[n], "LAntalm" + digit, QRect(left, 113, 11, 14), digit,
                            colors::Lime));
        rows.push_back(cell(&LAntalmal[n], "LAntalmal" + digit, QRect(left, 168, 11, 14), digit,
                            colors::Lime));
        rows.push_back(cell(&LAntalmalsk[n], "LAntalmalsk" + digit, QRect(left, 233, 11, 14), digit,
                            colors::Lime));
    }
    BuildControls(this, rows);
}

void TGruppvillkor::ShowGroupWindowMatchCount(int matchCount) {
    for (int m = 3; m <= 4; ++m) {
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
