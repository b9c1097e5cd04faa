/*
 * Answers draws from the front of the queue, and from the generator once that is empty.
 */
#include "scripted_random.h"

#include <string>

#include "script_error.h"

namespace dromly::replay {

std::int32_t ScriptedRandom::Draw(std::int32_t n) {
    if (queued_.empty()) return generator_.Draw(n);
    const Queued next = queued_.front();
    queued_.pop_front();
    // A queued 6 fits n = 7 but not n = 6. Passing also guarantees that the cast fits.
    if (next.value >= n)
        throw ScriptError(next.line, "draw value " + std::to_string(next.value) + " is not below " +
                                         std::to_string(n) +
                                         ", the range of the draw it was used for");
    return static_cast<std::int32_t>(next.value);
}

}  // namespace dromly::replay
