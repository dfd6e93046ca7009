#pragma once
// Rounding as the printouts need it: to the nearest integer with halves to
// the even neighbour (12.5 gives 12, 13.5 gives 14), and truncation toward
// zero.

#include <cmath>

namespace vindra {

inline int RoundHalfEven(double x) {
    const double lower = std::floor(x);
    const double diff = x - lower;
    double r;
    if (diff > 0.5)
        r = lower + 1;
    else if (diff < 0.5)
        r = lower;
    else
        r = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1;
    return static_cast<int>(r);
}

inline int Truncate(double x) { return static_cast<int>(std::trunc(x)); }

}  // namespace vindra
