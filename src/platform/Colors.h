#pragma once
// Colours by the names and $BBGGRR values the program's forms are designed with.

#include <QColor>
#include <cstdint>

namespace vindra {

// A colour written as $BBGGRR (blue in the high byte).
inline QColor FromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

namespace colors {
inline const QColor Fuchsia{255, 0, 255};
inline const QColor Yellow{255, 255, 0};
inline const QColor Aqua{0, 255, 255};
inline const QColor Silver{192, 192, 192};
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
inline const QColor Lime{0, 255, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Maroon{128, 0, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Gray{128, 128, 128};
inline const QColor Cream{255, 251, 240};     // $F0FBFF
inline const QColor BtnFace{240, 240, 240};
inline const QColor MainBackground{255, 255, 200};  // $C8FFFF
}  // namespace colors

// Colour of a rank letter 1..4 (A..D); 0 gives the main window's background.
inline QColor LetterColor(int letter) {
    switch (letter) {
    case 1: return colors::Fuchsia;
    case 2: return colors::Yellow;
    case 3: return colors::Aqua;
    case 4: return colors::Silver;
    default: return colors::MainBackground;
    }
}

}  // namespace vindra
