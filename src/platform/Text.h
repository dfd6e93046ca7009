#pragma once
// The program's plain C++ parts hold their text as UTF-8 in std::string;
// the windows show it as QString.

#include <QString>
#include <string_view>

namespace vindra {

inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vindra
