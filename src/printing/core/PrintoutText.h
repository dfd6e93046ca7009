#pragma once
// Texts both parts of the system printout write the same way.

#include <string>

namespace vindra {

// A number as the printout writes it: plain decimal digits.
inline std::string Num(long long n) { return std::to_string(n); }

// The rank letters by number; 0 has none.
inline constexpr const char* LetterTexts[5] = {"", "A", "B", "C", "D"};

}  // namespace vindra
