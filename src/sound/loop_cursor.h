#pragma once
// The same samples handed out over and over, from the first one and with no
// gap at the seam, to whoever fills a playback buffer from it. Plain C++: the
// sound thread fills from it while the server asks for more.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace dromly {

class LoopCursor {
public:
    LoopCursor() = default;
    // `samples` are whole frames; with none the cursor has nothing to give.
    explicit LoopCursor(std::vector<std::uint8_t> samples) : samples_(std::move(samples)) {}

    // Fills the whole of `out` with the loop from where it stands, and moves
    // on as far; with no samples `out` is left as it is and false returned.
    bool Fill(std::span<std::uint8_t> out);
    // Where the next byte given comes from: 0 at the loop's start.
    std::size_t Position() const { return position_; }
    bool Empty() const { return samples_.empty(); }

private:
    std::vector<std::uint8_t> samples_;
    std::size_t position_ = 0;  // < samples_.size() whenever samples_ is not empty
};

}  // namespace dromly
