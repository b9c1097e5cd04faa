#pragma once
// A fixed table numbered from 1, as the game numbers its cells and entries.

#include <array>
#include <cassert>
#include <cstdint>

namespace dromly {

template <typename T, std::int32_t N>
struct OneBased {
    std::array<T, N> items{};

    static constexpr std::int32_t size() { return N; }
    static constexpr bool holds(std::int32_t i) { return i >= 1 && i <= N; }

    // 1 <= i <= N; the callers check holds() wherever a number may run past.
    T& operator[](std::int32_t i) {
        assert(holds(i));
        return items[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](std::int32_t i) const {
        assert(holds(i));
        return items[static_cast<std::size_t>(i - 1)];
    }
    void clear() { items.fill(T{}); }
};

}  // namespace dromly
