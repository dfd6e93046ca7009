#pragma once
// Parts shared by the condition editors.

#include "platform/Controls.h"

namespace vindra {

// The row count of the system, centred on a yellow box: the shape
// Rutaradredov and on it the label LRadredov, "0 rader" at start.
Label* AddRowCountBox(QWidget* form, QRect box, QPoint labelAt);

}  // namespace vindra
