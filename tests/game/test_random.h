#pragma once
// Chance for the tests: queued values first, then a seeded generator; every
// draw is kept, with its range, so a test can check the order of draws.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "game/random_source.h"

namespace dromly::testing {

class QueuedRandom final : public RandomSource {
public:
    explicit QueuedRandom(std::uint64_t seed = 7) : generator_(seed) {}
    void Queue(std::initializer_list<std::int32_t> values) {
        queued_.insert(queued_.end(), values);
    }
    std::int32_t Draw(std::int32_t n) override {
        ranges.push_back(n);
        if (queued_.empty()) return generator_.Draw(n);
        const std::int32_t value = queued_.front();
        queued_.pop_front();
        EXPECT_LT(value, n) << "a queued draw does not fit its range";
        return value;
    }
    bool Drained() const { return queued_.empty(); }

    std::vector<std::int32_t> ranges;  // the n of every draw, in order

private:
    SeededRandom generator_;
    std::deque<std::int32_t> queued_;
};

}  // namespace dromly::testing
