#pragma once
// Chance for the replay: values queued by the script come first, in order,
// then the seeded generator.

#include <cstdint>
#include <deque>

#include "game/random_source.h"

namespace dromly::replay {

class ScriptedRandom final : public RandomSource {
public:
    // The seed a script gets without a `seed` line, so every replay repeats.
    static constexpr std::uint64_t kFixedSeed = 1;

    void Seed(std::uint64_t seed) { generator_.Seed(seed); }
    // `value` will be the answer of a coming draw; `line` names it in errors.
    void Queue(std::int64_t value, int line) { queued_.push_back({value, line}); }

    // Throws ScriptError when a queued value does not fit the draw.
    std::int32_t Draw(std::int32_t n) override;

private:
    struct Queued {
        std::int64_t value;
        int line;
    };
    SeededRandom generator_{kFixedSeed};
    std::deque<Queued> queued_;
};

}  // namespace dromly::replay
