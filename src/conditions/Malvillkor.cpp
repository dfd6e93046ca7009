#include "conditions/Malvillkor.h"

#include "conditions/EditorParts.h"
#include "context/Palette.h"

namespace vindra {

TMalvillkorF::TMalvillkorF(AppContext&)
    : Form("MalvillkorF", "Målvillkor", 911, 429,
           FormStyle{.Color = palette::MainBackground,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}) {
    BuildControls(this, RowCountBox(&LRadredov, QRect(457, 371, 140, 26), QPoint(460, 377)));
}

void TMalvillkorF::ShowRowCount(int rowCount) {
    LRadredov->SetCaption(QString::number(rowCount) + " rader");
}

}  // namespace vindra
