#pragma once
// The program's own colours: the backgrounds its windows are designed with
// and the colour of each rank letter.

#include "platform/Colors.h"

namespace vindra {

namespace palette {
inline const QColor MainBackground{255, 255, 200};  // $C8FFFF
inline const QColor Cream{255, 251, 240};           // $F0FBFF, the help windows
}  // namespace palette

// Colour of a rank letter 1..4 (A..D); 0 gives the main window's background.
inline QColor LetterColor(int letter) {
    switch (letter) {
    case 1: return colors::Fuchsia;
    case 2: return colors::Yellow;
    case 3: return colors::Aqua;
    case 4: return colors::Silver;
    default: return palette::MainBackground;
    }
}

}  // namespace vindra
