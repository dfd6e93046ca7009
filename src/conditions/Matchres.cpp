#include "conditions/Matchres.h"

#include "context/Palette.h"

namespace vindra {

namespace {
constexpr int ListLefts[] = {144, 233, 322, 412};
constexpr int MatchLefts[] = {113, 202, 290, 379};
constexpr int MarkLefts[] = {159, 248, 337, 426};
constexpr int ResultRows = 13, ResultCodes = 121;

struct BarLayout {
    int Left, Top, Width, Height;
    Qt::Orientation Orientation;
    int Min, Max, LargeStep;
};
constexpr BarLayout Bars[9] = {
    {176, 105, 17, 184, Qt::Vertical, 0, ResultCodes - ResultRows, 1},
    {266, 104, 17, 184, Qt::Vertical, 0, ResultCodes - ResultRows, 1},
    {355, 104, 17, 184, Qt::Vertical, 0, ResultCodes - ResultRows, 1},
    {445, 104, 17, 184, Qt::Vertical, 0, ResultCodes - ResultRows, 1},
    {678, 110, 17, 166, Qt::Vertical, 0, 109, 11},
    {757, 110, 17, 166, Qt::Vertical, 0, 109, 11},
    {836, 109, 17, 166, Qt::Vertical, 0, 109, 11},
    {110, 64, 352, 17, Qt::Horizontal, 1, 100, 10},
    {631, 64, 233, 17, Qt::Horizontal, 0, 97, 10},
};
}  // namespace

TMatchresultat::TMatchresultat(AppContext&) : Form("Matchresultat", "Matchresultat", 908, 444) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(palette::MainBackground);
    SetPlacement(Placement::MainFormCenter);
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);

    new Label(this, "Label99", 190, 45, 187, 14, "Resultat i valda matcher");
    new Label(this, "Label98", 384, 44, 60, 14, "Villkor 1");
    new Label(this, "Label8", 634, 44, 226, 14, "Resultat bland alla matcher");
    new Label(this, "Label9", 47, 324, 80, 14, "Markerade:");

    for (int n = 1; n <= 9; ++n) {
        const BarLayout& b = Bars[n - 1];
        ScrollBar[n] = new vindra::ScrollBar(this, QString("ScrollBar%1").arg(n), b.Left, b.Top,
                                             b.Width, b.Height, b.Orientation, b.Min, b.Max,
                                             b.LargeStep);
    }
    for (int m = 1; m <= 4; ++m) {
        auto* title = new Label(this, QString("LMatch%1").arg(m), MatchLefts[m - 1], 86, 60, 14,
                                QString("Match %1").arg(m));
        title->SetCentered(true);
        for (int r = 1; r <= ResultRows; ++r) {
            auto* cell = new Label(this, QString("LM%1%2").arg(m).arg(r), ListLefts[m - 1],
                                   105 + 14 * (r - 1), 30, 13);
            cell->SetCentered(true);
            cell->SetColor(colors::White);
            LM[m][r] = cell;
        }
        LMmark[m] = new Label(this, QString("LM%1mark").arg(m), MarkLefts[m - 1], 325, 30, 14, "0");
    }
}

}  // namespace vindra
