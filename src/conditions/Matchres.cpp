#include "conditions/Matchres.h"

#include "context/Palette.h"
#include "platform/Layout.h"

namespace vindra {

namespace {
constexpr int ListLefts[] = {144, 233, 322, 412};
constexpr int MatchLefts[] = {113, 202, 290, 379};
constexpr int MarkLefts[] = {159, 248, 337, 426};
constexpr int ResultRows = 13, ResultCodes = 121;

// Left, top, width, height, range and large step of ScrollBar1..9; a bar
// lies across when it is wider than high.
struct BarLayout {
    int Left, Top, Width, Height;
    int Min, Max, LargeStep;
};
constexpr BarLayout Bars[9] = {
    {176, 105, 17, 184, 0, ResultCodes - ResultRows, 1},
    {266, 104, 17, 184, 0, ResultCodes - ResultRows, 1},
    {355, 104, 17, 184, 0, ResultCodes - ResultRows, 1},
    {445, 104, 17, 184, 0, ResultCodes - ResultRows, 1},
    {678, 110, 17, 166, 0, 109, 11},
    {757, 110, 17, 166, 0, 109, 11},
    {836, 109, 17, 166, 0, 109, 11},
    {110, 64, 352, 17, 1, 100, 10},
    {631, 64, 233, 17, 0, 97, 10},
};
}  // namespace

TMatchresultat::TMatchresultat(AppContext&)
    : Form("Matchresultat", "Matchresultat", 908, 444,
           FormStyle{.Color = palette::MainBackground,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}) {
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);

    std::vector<ControlSpec> rows = {
        {ControlKind::Label, "Label99", 190, 45, 187, 14, "Resultat i valda matcher"},
        {ControlKind::Label, "Label98", 384, 44, 60, 14, "Villkor 1"},
        {ControlKind::Label, "Label8", 634, 44, 226, 14, "Resultat bland alla matcher"},
        {ControlKind::Label, "Label9", 47, 324, 80, 14, "Markerade:"},
    };
    for (int n = 1; n <= 9; ++n) {
        const BarLayout& b = Bars[n - 1];
        rows.push_back(ControlSpec(&ScrollBar[n], QString("ScrollBar%1").arg(n), b.Left, b.Top,
                                   b.Width, b.Height)
                           .Range(b.Min, b.Max, b.Min)
                           .Step(b.LargeStep));
    }
    for (int m = 1; m <= 4; ++m) {
        rows.push_back(ControlSpec(ControlKind::Label, QString("LMatch%1").arg(m),
                                   MatchLefts[m - 1], 86, 60, 14, QString("Match %1").arg(m))
                           .Centre());
        for (int r = 1; r <= ResultRows; ++r)
            rows.push_back(ControlSpec(&LM[m][r], QString("LM%1%2").arg(m).arg(r), ListLefts[m - 1],
                                       105 + 14 * (r - 1), 30, 13)
                               .Centre()
                               .Fill(colors::White));
        rows.push_back(
            {&LMmark[m], QString("LM%1mark").arg(m), MarkLefts[m - 1], 325, 30, 14, "0"});
    }
    BuildControls(this, rows);
}

void TMatchresultat::ShowPerMatchResultCondition() {}
void TMatchresultat::ShowAnyMatchResultConditions() {}
void TMatchresultat::UpdateResultConditionsBox() {}
void TMatchresultat::ShowResultListMatch(int) {}
void TMatchresultat::ResetResultLists() {}

void TMatchresultat::ShowFromFirstConditions() {
    ScrollBar[8]->SetPosition(1);
    ScrollBar[9]->SetPosition(0);
    ShowPerMatchResultCondition();
    ShowAnyMatchResultConditions();
    UpdateResultConditionsBox();
}

}  // namespace vindra
