#pragma once
// Fixed-size tables indexed from a declared lower bound, so that a table
// declared [1..8] is read as GoalMarks[t][g] with t running 1 to 8.
// Indices are checked in debug builds.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace vindra {

using Byte = std::uint8_t;
using Integer = std::int32_t;

template <typename T, int Lo, int Hi>
struct Table {
    static_assert(Hi >= Lo, "empty table");
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    static constexpr int Size = Hi - Lo + 1;

    std::array<T, Size> Cells{};

    T& operator[](int i) {
        assert(i >= Lo && i <= Hi);
        return Cells[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](int i) const {
        assert(i >= Lo && i <= Hi);
        return Cells[static_cast<std::size_t>(i - Lo)];
    }

    // Sets every innermost cell, through any depth of nested tables.
    template <typename V>
    void Fill(const V& value) {
        for (auto& c : Cells) {
            if constexpr (requires { c.Fill(value); })
                c.Fill(value);
            else
                c = static_cast<T>(value);
        }
    }

    T* begin() { return Cells.data(); }
    T* end() { return Cells.data() + Size; }
    const T* begin() const { return Cells.data(); }
    const T* end() const { return Cells.data() + Size; }

    bool operator==(const Table&) const = default;
};

// A table of any shape with every innermost cell at one value, for member
// initialisers: Table<Table<Integer, 0, 8>, 1, 4> X = Filled(1);
template <typename V>
struct FilledTable {
    V Value;
    template <typename T, int Lo, int Hi>
    operator Table<T, Lo, Hi>() const {
        Table<T, Lo, Hi> t{};
        t.Fill(Value);
        return t;
    }
};
template <typename V>
FilledTable<V> Filled(V value) {
    return FilledTable<V>{value};
}

}  // namespace vindra
