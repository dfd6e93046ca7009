/*
 * Implements the goal-limit text rule, the goal-digit pattern test and the exact payout test
 * declared beside it. DigitShapeOfCounts turns per-value team counts into a DigitShape, which
 * DigitPatternsPass then checks against the pattern table. DigitPatternsInEffect tells whether
 * that check can reject a row at all. PayoutNumerator feeds both PayoutWithin, which tests one
 * product, and PayoutProductWindow, which turns the same bounds into a range of products.
 */
#include "model/FilterRules.h"

#include <cctype>

namespace vindra {

int ClampGoalLimitText(const std::string& text, int oldValue, int upperBound) {
    // Spaces are trimmed from both ends first, so " 12 " reads as 12; a sign must come right after
    // the leading spaces.
    std::size_t i = 0, end = text.size();
    while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // A lone sign, or text that was only spaces, keeps the old value, as non-numeric text does.
    if (i == end) return oldValue;
    long long value = 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return oldValue;
        // Once value reaches 10^9, further digits are ignored, so "99999999999" stays above any
        // bound without overflowing and is clamped; with upperBound 40, "45" gives 40.
        if (value < 1000000000LL) value = value * 10 + (c - '0');  // saturates: only the clamp matters
    }
    // Any negative number, "-0" included, becomes 0.
    if (negative || value < 0) return 0;
    if (value > upperBound) return upperBound;
    return static_cast<int>(value);
}

DigitShape DigitShapeOfCounts(const int* counts, int n) {
    DigitShape s;
    for (int i = 0; i < n; ++i) {
        switch (counts[i]) {
        // A value held by two teams counts as one pair, so counts {2,2,1,3} give Pairs 2 and
        // Triples 1.
        case 2: ++s.Pairs; break;
        case 3: ++s.Triples; break;
        case 4: ++s.Fours; break;
        case 5: s.Five = true; break;
        case 6: s.Six = true; break;
        case 7: s.Seven = true; break;
        default: break;  // one team or eight teams: nothing
        }
    }
    return s;
}

bool DigitPatternsPass(const Table<Integer, 0, 21>& p, const DigitShape& s) {
    const auto holds = [&](int entry, bool condition) {
        // A rule rejects only in state 1 with its condition false, or in state 3 with it true. The
        // conditions use "at least", so a row with three pairs also meets the one-pair and
        // two-pair patterns.
        return !((p[entry] == PatternMustOccur && !condition) || (p[entry] == PatternMustNotOccur && condition));
    };
    return holds(ettpar, s.Pairs >= 1) && holds(tvapar, s.Pairs >= 2) && holds(trepar, s.Pairs >= 3) &&
           holds(fyrapar, s.Pairs >= 4) && holds(entriss, s.Triples >= 1) && holds(tvatriss, s.Triples >= 2) &&
           holds(ettfyrtal, s.Fours >= 1) && holds(tvafyrtal, s.Fours >= 2) && holds(femtal, s.Five) &&
           holds(sextal, s.Six) && holds(sjutal, s.Seven) && holds(trissopar, s.Triples >= 1 && s.Pairs >= 1) &&
           holds(trissotvapar, s.Triples >= 1 && s.Pairs >= 2) && holds(tvatrissopar, s.Triples >= 2 && s.Pairs >= 1) &&
           holds(fyrtalopar, s.Fours >= 1 && s.Pairs >= 1) && holds(fyrtalotvapar, s.Fours >= 1 && s.Pairs >= 2) &&
           holds(fyrtalotriss, s.Fours >= 1 && s.Triples >= 1) && holds(femtalopar, s.Five && s.Pairs >= 1) &&
           holds(femtalotriss, s.Five && s.Triples >= 1) && holds(sextalopar, s.Six && s.Pairs >= 1);
}

bool DigitPatternsInEffect(const Table<Integer, 0, 21>& p) {
    for (int e = 0; e <= 21; ++e) {
        if (e == singlar || e == attatal) continue;  // edited and saved, never tested
        if (p[e] == PatternMustOccur || p[e] == PatternMustNotOccur) return true;
    }
    return false;
}

std::int64_t PayoutNumerator(int matchCount) {
    std::int64_t n = 65;
    // For two matches the loop runs 4×2−2 = 6 times, giving 65×10^6; for four matches it runs 14
    // times, giving 65×10^14, which still fits in 64 bits.
    for (int i = 0; i < 4 * matchCount - 2; ++i) n *= 10;
    return n;
}

bool PayoutWithin(std::int64_t numerator, std::uint64_t product, Integer payoutMin, Integer payoutMax) {
    // Widened to 128 bits so that payoutMax × product cannot overflow for a product near 2^64.
    const __int128 num = numerator;
    const __int128 prod = static_cast<__int128>(product);
    // A payoutMax at PayoutNoUpperBound or above skips the upper test.
    if (payoutMax < PayoutNoUpperBound && num > static_cast<__int128>(payoutMax) * prod) return false;
    if (num < static_cast<__int128>(payoutMin) * prod) return false;
    return true;
}

ProductWindow PayoutProductWindow(std::int64_t numerator, Integer payoutMin, Integer payoutMax) {
    ProductWindow w;
    // Upper bound on the estimate: numerator <= payoutMax x product.
    if (payoutMax < PayoutNoUpperBound) {
        // A maximum of zero or below gives Low UINT64_MAX and High 0, a window that no product
        // lies in.
        if (payoutMax <= 0) return ProductWindow{UINT64_MAX, 0};
        const auto pm = static_cast<std::uint64_t>(payoutMax);
        const auto num = static_cast<std::uint64_t>(numerator);
        // Rounded up: with numerator 65×10^6 and payoutMax 100, Low = 650,000, the smallest
        // product whose payout is at most 100.
        w.Low = (num + pm - 1) / pm;
    }
    // Lower bound on the estimate: payoutMin x product <= numerator.
    if (payoutMin > 0) w.High = static_cast<std::uint64_t>(numerator) / static_cast<std::uint64_t>(payoutMin);
    return w;
}

}  // namespace vindra
