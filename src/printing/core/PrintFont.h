#pragma once
// The font of the printout, the coupon filling and their settings and notes
// files: the program's one font value (a name, a size and four styles), and
// the fonts the printing windows start with. Plain C++.

#include "platform/core/FontDescription.h"

namespace vindra {

using PrintFont = FontDescription;

// The fonts the windows start with.
inline PrintFont DesignPrintFont() { return PrintFont{}; }           // "MS Sans Serif", 8
inline PrintFont DesignMemoFont() { return PrintFont{"Arial", 8}; }  // the notes box itself

}  // namespace vindra
