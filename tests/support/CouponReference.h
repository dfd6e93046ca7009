#pragma once
// A second coupon builder for the tests and the benchmark, written from the
// steps of the build alone and sharing no code with the program's builder:
// one-row coupons, the position order by marked alternatives, the passes
// from the last position down, the compaction that moves the last live
// coupons into the first gaps, the row counts, and the exchange sort. It
// looks at no click. Plain and slow; for sets of a few thousand rows.

#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/SystemModel.h"

namespace vindra::test {

struct ReferenceCoupon {
    std::array<std::int32_t, 9> Mask{};  // by team, 1..8
    std::int32_t Rows = 0;
    bool operator==(const ReferenceCoupon&) const = default;
};

inline std::vector<ReferenceCoupon> ReferenceCoupons(const SystemModel& m) {
    const bool reduced = m.RowsReduced == 1;
    const int n = reduced ? m.ReducedRowCount : m.RowCount;
    const int positions = 2 * m.MatchCount;

    struct Record {
        bool Live = false;
        std::array<std::int32_t, 9> Mask{};
    };
    // Records 0..n+1: 1..n hold the rows, the two ends stay empty.
    std::vector<Record> c(static_cast<std::size_t>(n) + 2), w(static_cast<std::size_t>(n) + 2);
    for (int r = 1; r <= n; ++r) {
        const Row& row = reduced ? m.ReducedRows[r] : m.Rows[r];
        for (int t = 1; t <= positions; ++t) c[static_cast<std::size_t>(r)].Mask[t] = 1 << row[t];
    }

    // Position k gets the team with the k-th fewest marked alternatives,
    // the lower team first among equals.
    std::array<int, 9> marked{}, order{};
    for (int t = 1; t <= positions; ++t)
        for (int g = 0; g <= GoalF; ++g) marked[t] += m.GoalMarks[t][g] != 0;
    std::vector<bool> placed(9, false);
    for (int k = 1; k <= positions; ++k) {
        int best = 0;
        for (int t = 1; t <= positions; ++t)
            if (!placed[t] && (best == 0 || marked[t] < marked[best])) best = t;
        placed[best] = true;
        order[k] = best;
    }
    for (int r = 1; r <= n; ++r) {
        w[r].Live = true;
        for (int k = 1; k <= positions; ++k) w[r].Mask[k] = c[r].Mask[order[k]];
    }

    // Each live record takes every later live one that equals it outside
    // position p.
    for (int p = positions; p >= 1; --p)
        for (int i = 1; i < n; ++i) {
            if (!w[i].Live) continue;
            for (int j = i + 1; j <= n; ++j) {
                if (!w[j].Live) continue;
                bool same = true;
                for (int k = 1; k <= positions; ++k) same = same && (k == p || w[j].Mask[k] == w[i].Mask[k]);
                if (!same) continue;
                w[i].Mask[p] |= w[j].Mask[p];
                w[j].Live = false;
            }
        }

    for (int r = 1; r <= n; ++r) {
        c[r].Live = w[r].Live;
        for (int k = 1; k <= positions; ++k) c[r].Mask[order[k]] = w[r].Mask[k];
    }

    // The last live record into the first gap, the one before it into the
    // next gap, until the gaps and the live records meet.
    int first = 1, last = n;
    for (;;) {
        while (first <= n && c[first].Live) ++first;
        while (last >= 1 && !c[last].Live) --last;
        if (last <= first) break;
        c[first] = c[last];
        c[last] = Record{};
    }

    std::vector<ReferenceCoupon> coupons;
    for (int r = 1; r <= n && c[r].Live; ++r) {
        ReferenceCoupon coupon;
        coupon.Rows = 1;
        for (int t = 1; t <= positions; ++t) {
            coupon.Mask[t] = c[r].Mask[t];
            coupon.Rows *= std::popcount(static_cast<std::uint32_t>(c[r].Mask[t]));
        }
        coupons.push_back(coupon);
    }
    // Exchange sort: a later coupon of more rows swaps in at once.
    for (std::size_t i = 0; i + 1 < coupons.size(); ++i)
        for (std::size_t j = i + 1; j < coupons.size(); ++j)
            if (coupons[j].Rows > coupons[i].Rows) std::swap(coupons[i], coupons[j]);
    return coupons;
}

// The built coupons 1..CouponCount in the same form, to compare.
inline std::vector<ReferenceCoupon> BuiltCoupons(const SystemModel& m) {
    std::vector<ReferenceCoupon> out;
    for (int k = 1; k <= m.CouponCount; ++k) {
        ReferenceCoupon coupon;
        for (int t = 1; t <= TeamCount; ++t) coupon.Mask[t] = m.Coupons[k].TeamMask[t];
        coupon.Rows = m.Coupons[k].RowsCovered;
        out.push_back(coupon);
    }
    return out;
}

}  // namespace vindra::test
