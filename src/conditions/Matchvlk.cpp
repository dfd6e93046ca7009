#include "conditions/Matchvlk.h"

#include "conditions/EditorParts.h"
#include "context/Palette.h"

namespace vindra {

namespace {
constexpr int BlockStep = 159;
constexpr int MatchTops[] = {80, 94, 108, 122};
}  // namespace

TMatchvillkorF::TMatchvillkorF(AppContext&) : Form("MatchvillkorF", "Matchvillkor", 867, 514) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(palette::MainBackground);
    SetPlacement(Placement::MainFormCenter);

    for (int k = 1; k <= 5; ++k) {
        for (int m = 1; m <= 4; ++m) {
            auto* l = new Label(this, QString("LV%1M%2").arg(k).arg(m), 36 + BlockStep * (k - 1),
                                MatchTops[m - 1], 150, 13, QString("Match %1").arg(m));
            l->SetCentered(true);
            l->SetColor(colors::White);
            LV[k][m] = l;
        }
    }
    LRadredov = AddRowCountBox(this, QRect(446, 465, 140, 24), QPoint(449, 470));
}

void TMatchvillkorF::ShowRowCount(int rowCount) {
    LRadredov->SetCaption(QString::number(rowCount) + " rader");
}

}  // namespace vindra
