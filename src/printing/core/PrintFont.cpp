/*
 * Gives a font's size in points, deriving it from the cell height in screen pixels when Size is
 * negative.
 */
#include "printing/core/PrintFont.h"

#include "printing/core/Rounding.h"

namespace vindra {

double PrintFont::Points() const {
    if (Size >= 0) return Size;
    return CellHeightPx() * 72.0 / ScreenPixelsPerInch;
}

PrintFont PrintFont::Larger(int points) const {
    PrintFont f = *this;
    f.Size = (HasCellHeight() ? RoundHalfEven(Points()) : Size) + points;
    return f;
}

}  // namespace vindra
