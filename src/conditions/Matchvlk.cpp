#include "conditions/Matchvlk.h"

#include "conditions/EditorParts.h"
#include "context/Palette.h"

namespace vindra {

namespace {
constexpr int BlockStep = 159;
constexpr int MatchTops[] = {80, 94, 108, 122};
}  // namespace

TMatchvillkorF::TMatchvillkorF(AppContext&)
    : Form("MatchvillkorF", "Matchvillkor", 867, 514,
           FormStyle{.Color = palette::MainBackground,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}) {
    std::vector<ControlSpec> rows;
    for (int k = 1; k <= 5; ++k)
        for (int m = 1; m <= 4; ++m)
            rows.push_back(ControlSpec(&LV[k][m], QString("LV%1M%2").arg(k).arg(m),
                                       36 + BlockStep * (k - 1), MatchTops[m - 1], 150, 13,
                                       QString("Match %1").arg(m))
                               .Centre()
                               .Fill(colors::White));
    for (ControlSpec& row : RowCountBox(&LRadredov, QRect(446, 465, 140, 24), QPoint(449, 470)))
        rows.push_back(row);
    BuildControls(this, rows);
}

void TMatchvillkorF::ShowRowCount(int rowCount) {
    LRadredov->SetCaption(QString::number(rowCount) + " rader");
}

}  // namespace vindra
