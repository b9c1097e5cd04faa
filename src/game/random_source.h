#pragma once
// The game's one source of chance. Every draw is a uniform integer 0..n-1.

#include <cstdint>
#include <random>

namespace dromly {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // n >= 1; returns 0 <= value < n, every value equally likely.
    virtual std::int32_t Draw(std::int32_t n) = 0;
};

// A Mersenne twister behind a rejection-sampling distribution, so no value is
// favoured by a modulo.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 1) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    std::int32_t Draw(std::int32_t n) override {
        std::uniform_int_distribution<std::int32_t> pick(0, n - 1);
        return pick(engine_);
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace dromly
