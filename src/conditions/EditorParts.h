#pragma once
// Parts shared by the condition editors.

#include <vector>

#include "platform/Layout.h"

namespace vindra {

// The row count of the system, centred on a yellow box: the shape
// Rutaradredov and on it the label LRadredov, "0 rader" at start.
std::vector<ControlSpec> RowCountBox(Label** target, QRect box, QPoint labelAt);

}  // namespace vindra
