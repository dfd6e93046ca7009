#include "conditions/EditorParts.h"

#include "platform/Colors.h"

namespace vindra {

std::vector<ControlSpec> RowCountBox(Label** target, QRect box, QPoint labelAt) {
    return {
        ControlSpec(ControlKind::Shape, "Rutaradredov", box.left(), box.top(), box.width(),
                    box.height()).Fill(colors::Yellow),
        ControlSpec(target, "LRadredov", labelAt.x(), labelAt.y(), 134, 14, "0 rader").Centre(),
    };
}

}  // namespace vindra
