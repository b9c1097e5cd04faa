/*
 * Copies the loop into a caller's buffer in runs, each ending where the buffer or the loop ends,
 * then goes on from the first sample.
 */
#include "sound/loop_cursor.h"

#include <algorithm>
#include <cstring>

namespace dromly {

bool LoopCursor::Fill(std::span<std::uint8_t> out) {
    if (samples_.empty()) return false;
    while (!out.empty()) {
        const std::size_t run = std::min(out.size(), samples_.size() - position_);
        std::memcpy(out.data(), samples_.data() + position_, run);
        out = out.subspan(run);
        position_ = (position_ + run) % samples_.size();
    }
    return true;
}

}  // namespace dromly
