#include "stroke_table.h"

#include "geometry.h"
#include "scoring.h"

namespace dromly {

namespace {

struct PieceEntry {
    std::int32_t code;
    EntryMotion entryMotion;
    std::int32_t count;
    StrokeShape strokes[3];
};

// Every cell's water takes 40 lines. A bend runs 23 lines to the far side of
// the square where its legs meet, then swings the front onto the outgoing leg;
// a crossing entered sideways holds the front still for 14 lines and then
// jumps over the vertical channel.
constexpr EntryMotion R = EntryMotion::Rightward, L = EntryMotion::Leftward,
                      D = EntryMotion::Downward, U = EntryMotion::Upward;
constexpr PieceEntry kPieces[] = {
    {1, R, 1, {{40, 1, 0, 1, 0, 1, 0}}},
    {1, L, 1, {{40, -1, 0, -1, 0, -1, 0}}},
    {2, D, 1, {{40, 0, 1, 0, 1, 0, 1}}},
    {2, U, 1, {{40, 0, -1, 0, -1, 0, -1}}},
    {3, L, 2, {{23, -1, 0, -1, 0, -1, 0}, {17, 0, 6, 6, 0, 0, 1}}},
    {3, U, 2, {{23, 0, -1, 0, -1, 0, -1}, {17, 6, 0, 0, 6, 1, 0}}},
    {4, R, 2, {{23, 1, 0, 1, 0, 1, 0}, {17, -5, 6, 1, 0, 0, 1}}},
    {4, U, 2, {{23, 0, -1, 0, -1, 0, -1}, {17, -1, 0, -7, 6, -1, 0}}},
    {5, L, 2, {{23, -1, 0, -1, 0, -1, 0}, {17, 0, -1, 6, -7, 0, -1}}},
    {5, D, 2, {{23, 0, 1, 0, 1, 0, 1}, {17, 6, -5, 0, 1, 1, 0}}},
    {6, R, 2, {{23, 1, 0, 1, 0, 1, 0}, {17, -5, -1, 1, -7, 0, -1}}},
    {6, D, 2, {{23, 0, 1, 0, 1, 0, 1}, {17, -1, -5, -7, 1, -1, 0}}},
    {7, R, 3, {{13, 1, 0, 1, 0, 1, 0}, {14, 0, 0, 0, 0, 0, 0}, {13, 15, 0, 15, 0, 1, 0}}},
    {7, L, 3, {{13, -1, 0, -1, 0, -1, 0}, {14, 0, 0, 0, 0, 0, 0}, {13, -15, 0, -15, 0, -1, 0}}},
    {7, D, 1, {{40, 0, 1, 0, 1, 0, 1}}},
    {7, U, 1, {{40, 0, -1, 0, -1, 0, -1}}},
};

// The fixed pipes share the strokes of the player's piece of the same shape.
constexpr std::int32_t ShapeOf(std::int32_t code) {
    return code >= kFirstFixed && code < kFirstSource ? code - (kFirstFixed - 1) : code;
}

}  // namespace

std::span<const StrokeShape> StrokesFor(std::int32_t code, EntryMotion entryMotion) {
    const std::int32_t shape = ShapeOf(code);
    for (const PieceEntry& entry : kPieces) {
        if (entry.code == shape && entry.entryMotion == entryMotion)
            return {entry.strokes, static_cast<std::size_t>(entry.count)};
    }
    return {};
}

std::int32_t StrokePoints(std::int32_t code) {
    if (code >= 1 && code <= kCross) return kOwnPipeWeight;
    if (code == 8 || code == 9) return kFixedStraightWeight;
    if (code >= 10 && code < kFirstSource) return kFixedBendWeight;
    return 0;
}

}  // namespace dromly
