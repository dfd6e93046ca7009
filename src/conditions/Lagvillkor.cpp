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

TLagvillkorF::TLagvillkorF(AppContext&) : Form("LagvillkorF", "Lagvillkor", 774, 532) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(palette::MainBackground);
    SetPlacement(Placement::MainFormCenter);

    for (int t = 1; t <= 8; ++t) {
        L1[t] = new Label(this, QString("L1%1").arg(t), 36, TeamTops[t - 1], 139, 13, TeamName(t));
        L1[t]->SetCentered(true);
        L1[t]->SetColor(colors::White);
    }
    LRadredov = AddRowCountBox(this, QRect(385, 486, 140, 22), QPoint(388, 490));
}

void TLagvillkorF::ShowRowCount(int rowCount) {
    LRadredov->SetCaption(QString::number(rowCount) + " rader");
}

}  // namespace vindra
