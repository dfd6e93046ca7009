#pragma once
// A printer font as the printout, the coupon filling and their settings and
// notes files keep it: a name, a size and four styles. Plain C++.

#include <string>

namespace vindra {

// Screen resolution that a font's cell height in pixels refers to.
constexpr int ScreenPixelsPerInch = 96;

struct PrintFont {
    std::string Name = "MS Sans Serif";
    // Points when 0 or more. A negative size -h gives the font a character
    // cell height (internal leading included) of h screen pixels.
    int Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    bool operator==(const PrintFont&) const = default;

    bool HasCellHeight() const { return Size < 0; }
    int CellHeightPx() const { return Size < 0 ? -Size : 0; }
    // The size in points, a cell height taken at the screen's resolution.
    double Points() const;
    // The same font, points larger (whole points; a cell height becomes the
    // nearest whole point size first).
    PrintFont Larger(int points) const;
    void ClearStyles() { Bold = Italic = Underline = StrikeOut = false; }
};

// The fonts the windows start with.
inline PrintFont DesignPrintFont() { return PrintFont{}; }                    // "MS Sans Serif", 8
inline PrintFont DesignMemoFont() { return PrintFont{"Arial", 8}; }         // the notes box itself

}  // namespace vindra
