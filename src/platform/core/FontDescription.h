#pragma once
// A font as the windows, the printer and the printouts' settings and notes
// files name it: a name, a size and four styles. Plain C++, so that the
// printouts' page model keeps it too; the platform makes the toolkit's font
// of it in one place (ToQFont).

#include <cmath>
#include <string>

namespace vindra {

// Screen resolution that a font's cell height in pixels refers to.
constexpr int ScreenPixelsPerInch = 96;

struct FontDescription {
    std::string Name = "MS Sans Serif";
    // Points when 0 or more. A negative size -h gives the font a character
    // cell height (internal leading included) of h screen pixels.
    int Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    // A font of a box or a drawing on the screen may give the height of its
    // letters in screen pixels instead, when above 0; Size is then not used.
    int PixelSize = 0;

    bool operator==(const FontDescription&) const = default;

    bool HasCellHeight() const { return Size < 0; }
    int CellHeightPx() const { return Size < 0 ? -Size : 0; }
    // The size in points, a cell height taken at the screen's resolution.
    double Points() const {
        if (Size >= 0) return Size;
        return CellHeightPx() * 72.0 / ScreenPixelsPerInch;
    }
    // The same font, points larger (whole points; a cell height becomes the
    // nearest whole point size first, halves to the even neighbour).
    FontDescription Larger(int points) const {
        FontDescription f = *this;
        f.Size = (HasCellHeight() ? static_cast<int>(std::lrint(Points())) : Size) + points;
        return f;
    }
    void ClearStyles() { Bold = Italic = Underline = StrikeOut = false; }
};

}  // namespace vindra
