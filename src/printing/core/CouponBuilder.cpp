#include "printing/core/CouponBuilder.h"

#include "model/RowText.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace vindra {
namespace {

// The fast merge asks for a click after this many surviving coupons of a pass
// (and once more at the end of a pass). Where it asks does not change the
// result of a stop, only how soon a stop is seen.
constexpr int ClickCheckInterval = 4096;

// The current set's row count, kept inside the row store.
int CurrentSetSize(const SystemModel& m) { return std::clamp(CurrentRowCount(m), 0, MaxRows); }

int TeamPositions(const SystemModel& m) { return std::clamp(2 * static_cast<int>(m.MatchCount), 0, 8); }

// A goal value as a one-bit mask; a value above F counts as F.
Integer GoalBit(int goal) { return Integer{1} << std::min(goal, GoalF); }

// Everything before the merge passes: the coupon store cleared, one coupon
// per row of the current set, every working record live, CouponCount the row
// count, and the working copy's columns put in position order.
int PrepareMerge(SystemModel& m, int positions, std::array<int, 9>& order) {
    m.CouponCount = 0;
    // Only records a build can have written are cleared (the whole 8 MB store
    // costs as much as a small build); above them every record is zero.
    static_assert(std::is_trivially_copyable_v<CouponRecord>);
    const int used = std::clamp(static_cast<int>(m.CouponRecordsInUse), 0, MaxRows);
    std::memset(static_cast<void*>(&m.Coupons[1]), 0, sizeof(CouponRecord) * static_cast<std::size_t>(used));
    const auto& rows = CurrentRows(m);
    const int n = CurrentSetSize(m);
    m.CouponRecordsInUse = n;  // the merge writes records 1..n only
    for (int r = 1; r <= n; ++r)
        for (int t = 1; t <= positions; ++t) m.Coupons[r].TeamMask[t] = GoalBit(rows[r][t]);

    for (int r = 1; r <= n; ++r) m.CouponWork[r].Active = 1;
    m.CouponCount = n;
    order = CouponPositionOrder(m, positions);
    for (int r = 1; r <= n; ++r)
        for (int k = 1; k <= positions; ++k) m.CouponWork[r].TeamMask[k] = m.Coupons[r].TeamMask[order[k]];
    return n;
}

// A stopped merge: the one-row coupons as the conversion made them, in row
// order, each one live and covering its single row.
CouponBuildResult StoppedBuild(SystemModel& m, int n) {
    for (int r = 1; r <= n; ++r) {
        m.Coupons[r].Active = 1;
        m.Coupons[r].RowsCovered = 1;
    }
    m.CouponCount = n;
    m.CouponsBuilt = 1;
    return {n, true};
}

// Everything between the merge passes and the sort: the count of live
// coupons, the columns back in team order, the live coupons compacted into
// records 1 to CouponCount, and their row counts.
void FinishMerge(SystemModel& m, int n, int positions, const std::array<int, 9>& order) {
    auto& c = m.Coupons;
    auto& w = m.CouponWork;

    int live = 0;
    for (int r = 1; r <= n; ++r)
        if (w[r].Active == 1) ++live;
    m.CouponCount = live;

    for (int r = 1; r <= n; ++r) {
        for (int k = 1; k <= positions; ++k) c[r].TeamMask[order[k]] = w[r].TeamMask[k];
        c[r].Active = w[r].Active;
    }

    // Two indices: the front looks for gaps, the back for the last live
    // coupons, which move into the gaps. The bound is tested before a record
    // is read, so the front never reads the record past the last row (past
    // the store when every one of 200,000 rows stays a coupon of its own).
    int f = 0;
    int b = n + 1;
    do {
        do {
            ++f;
        } while (b > f && c[f].Active != 0);
        do {
            --b;
        } while (b > f && c[b].Active == 0);
        if (b > f) {
            c[f].Active = c[b].Active;
            c[f].TeamMask = c[b].TeamMask;
            c[b].Active = 0;
        }
    } while (b > f);

    const int matchCount = positions / 2;
    for (int r = 1; r <= live; ++r) c[r].RowsCovered = CouponRowCount(c[r], matchCount);
}

void ExchangeThroughScratch(SystemModel& m, int i, int j) {
    auto& c = m.Coupons;
    c[0] = c[i];
    c[i] = c[j];
    c[j] = c[0];
}

// ---- The literal steps ----

bool SameOutside(const CouponRecord& a, const CouponRecord& b, int positions, int p) {
    for (int k = 1; k <= positions; ++k)
        if (k != p && a.TeamMask[k] != b.TeamMask[k]) return false;
    return true;
}

// One pass along position p; false when a click stopped it.
bool LiteralPass(SystemModel& m, LongRun& run, int n, int positions, int p) {
    auto& w = m.CouponWork;
    int i = 0;
    while (i < n) {
        do {
            ++i;
        } while (i < n && w[i].Active != 1);
        if (i < n) {
            const CouponRecord remembered = w[i];
            for (int j = i + 1; j <= n; ++j) {
                if (w[j].Active == 1 && SameOutside(w[j], remembered, positions, p)) {
                    w[i].TeamMask[p] |= w[j].TeamMask[p];
                    w[j].Active = 0;
                }
            }
            if (run.StopRequested()) return false;
        }
    }
    return true;
}

void LiteralSort(SystemModel& m) {
    auto& c = m.Coupons;
    for (int i = 1; i <= m.CouponCount - 1; ++i)
        for (int j = i + 1; j <= m.CouponCount; ++j)
            if (c[j].RowsCovered > c[i].RowsCovered) ExchangeThroughScratch(m, i, j);
}

// ---- The fast steps ----

// A live working record's masks at every position packed 11 bits each:
// positions 1..5 in Low, 6..8 in High. Clearing one position's field gives
// the key of the record's masks at the other positions.
struct PackedMasks {
    std::uint64_t Low = 0;
    std::uint64_t High = 0;
    int Record = 0;
};

constexpr std::uint64_t FieldBits = 0x7FF;

int FieldShift(int position) { return 11 * (position <= 5 ? position - 1 : position - 6); }

PackedMasks Pack(const CouponRecord& r, int record, int positions) {
    PackedMasks packed;
    packed.Record = record;
    for (int k = 1; k <= positions; ++k) {
        const std::uint64_t mask = (static_cast<std::uint64_t>(r.TeamMask[k]) & FieldBits) << FieldShift(k);
        (k <= 5 ? packed.Low : packed.High) |= mask;
    }
    return packed;
}

// Open-addressing table from the masks outside the pass's position to the
// first (lowest) live entry that had them.
class GroupTable {
public:
    void Reset(std::size_t entries, int p) {
        std::size_t capacity = 16;
        while (capacity < 2 * entries) capacity *= 2;
        if (heads_.size() < capacity) heads_.resize(capacity);
        std::fill(heads_.begin(), heads_.begin() + static_cast<std::ptrdiff_t>(capacity), 0);
        slotMask_ = capacity - 1;
        const std::uint64_t field = FieldBits << FieldShift(p);
        keepLow_ = p <= 5 ? ~field : ~std::uint64_t{0};
        keepHigh_ = p <= 5 ? ~std::uint64_t{0} : ~field;
    }

    // The index of the entry that first had entry's outside masks; -1 (and
    // the key is taken by index) when none had.
    int HeadOrInsert(const std::vector<PackedMasks>& entries, int index) {
        const std::uint64_t low = entries[static_cast<std::size_t>(index)].Low & keepLow_;
        const std::uint64_t high = entries[static_cast<std::size_t>(index)].High & keepHigh_;
        std::uint64_t h = low * 0x9E3779B97F4A7C15ULL ^ (high + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
        h ^= h >> 31;
        std::size_t slot = static_cast<std::size_t>(h) & slotMask_;
        while (heads_[slot] != 0) {
            const PackedMasks& other = entries[static_cast<std::size_t>(heads_[slot] - 1)];
            if ((other.Low & keepLow_) == low && (other.High & keepHigh_) == high) return heads_[slot] - 1;
            slot = (slot + 1) & slotMask_;
        }
        heads_[slot] = index + 1;
        return -1;
    }

private:
    std::vector<int> heads_;  // entry index + 1, so 0 marks a free slot
    std::size_t slotMask_ = 0;
    std::uint64_t keepLow_ = 0, keepHigh_ = 0;
};

// Every pass: the live records grouped by their masks outside the pass's
// position; the lowest record of each group takes the union of the group's
// masks at that position, the others stop being live. This is what comparing
// each live record with every later one gives. False when a click stopped it.
bool FastPasses(SystemModel& m, LongRun& run, int n, int positions) {
    auto& w = m.CouponWork;
    std::vector<PackedMasks> live(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) live[static_cast<std::size_t>(r - 1)] = Pack(w[r], r, positions);
    GroupTable groups;
    for (int p = positions; p >= 1; --p) {
        groups.Reset(live.size(), p);
        const int shift = FieldShift(p);
        int kept = 0;
        int checkedCoupons = 0;
        for (int i = 0; i < static_cast<int>(live.size()); ++i) {
            // Entries before i have moved down to 0..kept-1, so the table
            // holds kept-relative indices: insert at the entry's new place.
            live[static_cast<std::size_t>(kept)] = live[static_cast<std::size_t>(i)];
            const PackedMasks& entry = live[static_cast<std::size_t>(kept)];
            const int r = entry.Record;
            const int head = groups.HeadOrInsert(live, kept);
            if (head >= 0) {
                PackedMasks& first = live[static_cast<std::size_t>(head)];
                const std::uint64_t bits = ((p <= 5 ? entry.Low : entry.High) >> shift) & FieldBits;
                (p <= 5 ? first.Low : first.High) |= bits << shift;
                w[first.Record].TeamMask[p] |= w[r].TeamMask[p];
                w[r].Active = 0;
                continue;
            }
            ++kept;
            // The record-by-record merge asks after every live coupon below
            // the last record; this one asks after every few thousand.
            if (r < n && ++checkedCoupons % ClickCheckInterval == 0 && run.StopRequested()) return false;
        }
        live.resize(static_cast<std::size_t>(kept));
        if (checkedCoupons % ClickCheckInterval != 0 && run.StopRequested()) return false;
    }
    return true;
}

// A max-tree over RowsCovered of records 1..count: finds the first record
// from a given one on whose value is above a bound. The search climbs from
// the start leaf and descends into the first subtree that holds a larger
// value, so a query costs two walks of the tree's height.
class MaxTree {
public:
    // The tree over the records' RowsCovered, built bottom-up in one pass.
    MaxTree(const Table<CouponRecord, 0, MaxRows>& records, int count) {
        size_ = 1;
        while (size_ < static_cast<std::size_t>(count)) size_ *= 2;
        values_.assign(2 * size_, INT_MIN);
        for (int r = 1; r <= count; ++r) values_[size_ + static_cast<std::size_t>(r - 1)] = records[r].RowsCovered;
        for (std::size_t node = size_ - 1; node >= 1; --node)
            values_[node] = std::max(values_[2 * node], values_[2 * node + 1]);
    }
    void Set(int record, Integer value) {
        std::size_t node = size_ + static_cast<std::size_t>(record - 1);
        values_[node] = value;
        // Up the tree while a maximum changes; above that nothing does.
        for (node /= 2; node >= 1; node /= 2) {
            const Integer top = std::max(values_[2 * node], values_[2 * node + 1]);
            if (values_[node] == top) break;
            values_[node] = top;
        }
    }
    // The first record >= from whose value is above bound; 0 when none.
    int FirstAbove(int from, Integer bound) const {
        if (from < 1 || static_cast<std::size_t>(from) > size_) return 0;
        std::size_t node = size_ + static_cast<std::size_t>(from - 1);
        if (values_[node] <= bound) {
            // Up until a right sibling holds a larger value.
            for (;;) {
                if (node == 1) return 0;
                if ((node & 1) == 0 && values_[node + 1] > bound) {
                    node = node + 1;
                    break;
                }
                node /= 2;
            }
            // Down to its first leaf above the bound.
            while (node < size_) node = values_[2 * node] > bound ? 2 * node : 2 * node + 1;
        }
        return static_cast<int>(node - size_) + 1;
    }

private:
    std::size_t size_ = 1;
    std::vector<Integer> values_;
};

// The exchange sort, replayed exchange by exchange: for each i the next
// exchange is with the first later record whose RowsCovered is above record
// i's current one. Each exchange raises record i's value, and the values sum
// to at most the row count, so there are few exchanges.
void FastSort(SystemModel& m) {
    auto& c = m.Coupons;
    const int count = m.CouponCount;
    if (count < 2) return;
    MaxTree tree(c, count);
    for (int i = 1; i <= count - 1; ++i) {
        int j = i;
        while ((j = tree.FirstAbove(j + 1, c[i].RowsCovered)) != 0) {
            ExchangeThroughScratch(m, i, j);
            tree.Set(j, c[j].RowsCovered);
        }
    }
}

template <typename Passes, typename Sort>
CouponBuildResult Build(SystemModel& m, LongRun& run, Passes passes, Sort sort) {
    const int positions = TeamPositions(m);
    std::array<int, 9> order{};
    const int n = PrepareMerge(m, positions, order);
    if (!passes(m, run, n, positions)) return StoppedBuild(m, n);
    FinishMerge(m, n, positions, order);
    sort(m);
    m.CouponsBuilt = 1;
    return {m.CouponCount, false};
}

}  // namespace

std::array<int, 9> CouponPositionOrder(const SystemModel& m, int positions) {
    positions = std::clamp(positions, 0, 8);
    std::array<int, 9> count{};
    for (int t = 1; t <= positions; ++t)
        for (int g = 0; g <= GoalF; ++g)
            if (m.GoalMarks[t][g] != 0) ++count[static_cast<std::size_t>(t)];
    std::array<int, 9> order{};
    for (int k = 1; k <= positions; ++k) {
        int best = 1;
        for (int t = 2; t <= positions; ++t)
            if (count[static_cast<std::size_t>(t)] < count[static_cast<std::size_t>(best)]) best = t;
        order[static_cast<std::size_t>(k)] = best;
        count[static_cast<std::size_t>(best)] = 12;  // above any real count
    }
    return order;
}

CouponBuildResult BuildCouponsCore(SystemModel& m, LongRun& run) { return Build(m, run, FastPasses, FastSort); }

CouponBuildResult BuildCouponsLiteral(SystemModel& m, LongRun& run) {
    return Build(
        m, run,
        [](SystemModel& mm, LongRun& r, int n, int positions) {
            for (int p = positions; p >= 1; --p)
                if (!LiteralPass(mm, r, n, positions, p)) return false;
            return true;
        },
        LiteralSort);
}

std::string CouponCountText(int count) { return std::to_string(count) + (count > 1 ? " kuponger" : " kupong"); }

bool CouponCoversRow(const CouponRecord& coupon, const Row& row, int matchCount) {
    for (int t = 1; t <= 2 * matchCount; ++t)
        if ((coupon.TeamMask[t] & GoalBit(row[t])) == 0) return false;
    return true;
}

Integer CouponRowCount(const CouponRecord& coupon, int matchCount) {
    Integer product = 1;
    for (int t = 1; t <= 2 * matchCount; ++t) product *= std::popcount(static_cast<std::uint32_t>(coupon.TeamMask[t]));
    return product;
}

}  // namespace vindra
