#include "conditions/Malvillkor.h"

#include "conditions/EditorParts.h"
#include "platform/Colors.h"

namespace vindra {

TMalvillkorF::TMalvillkorF(AppContext&) : Form("MalvillkorF", "Målvillkor", 911, 429) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(colors::MainBackground);
    SetPlacement(Placement::MainFormCenter);

    LRadredov = AddRowCountBox(this, QRect(457, 371, 140, 26), QPoint(460, 377));
}

}  // namespace vindra
