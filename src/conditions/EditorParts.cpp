#include "conditions/EditorParts.h"

#include "platform/Colors.h"

namespace vindra {

Label* AddRowCountBox(QWidget* form, QRect box, QPoint labelAt) {
    auto* shape = new Shape(form, "Rutaradredov", box.left(), box.top(), box.width(), box.height());
    shape->SetBrush(colors::Yellow);
    auto* label = new Label(form, "LRadredov", labelAt.x(), labelAt.y(), 134, 14, "0 rader");
    label->SetCentered(true);
    return label;
}

}  // namespace vindra
