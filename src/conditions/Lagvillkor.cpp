#include "conditions/Lagvillkor.h"

#include "conditions/EditorParts.h"
#include "context/Palette.h"

namespace vindra {

namespace {
constexpr int TeamTops[] = {81, 95, 110, 124, 139, 153, 168, 182};

QString TeamName(int team) {
    return QString("%1 %2").arg(team % 2 == 1 ? "Hemmalag" : "Bortalag").arg((team + 1) / 2);
}
}  // namespace

TLagvillkorF::TLagvillkorF(AppContext&)
    : Form("LagvillkorF", "Lagvillkor", 774, 532,
           FormStyle{.Color = palette::MainBackground,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}) {
    std::vector<ControlSpec> rows;
    for (int t = 1; t <= 8; ++t)
        rows.push_back(ControlSpec(&L1[t], QString("L1%1").arg(t), 36, TeamTops[t - 1], 139, 13,
                                   TeamName(t)).Centre().Fill(colors::White));
    for (ControlSpec& row : RowCountBox(&LRadredov, QRect(385, 486, 140, 22), QPoint(388, 490)))
        rows.push_back(row);
    BuildControls(this, rows);
}

void TLagvillkorF::ShowRowCount(int rowCount) {
    LRadredov->SetCaption(QString::number(rowCount) + " rader");
}

}  // namespace vindra
