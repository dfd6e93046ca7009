#pragma once
// The toolkit's named colours, and colours written as $BBGGRR values.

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
inline const QColor BtnFace{240, 240, 240};
}  // namespace colors

}  // namespace vindra
