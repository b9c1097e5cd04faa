#pragma once
// The four ways across the board, as the sides of a cell, as the flow's
// direction and as the motion the stroke table is told. Each numbering has
// its own type, and each conversion between them is written here once.

#include <cstdint>

namespace dromly {

// The sides of a cell, numbered as the Direction that leaves by them.
enum class Side : std::int32_t { Right = 1, Bottom = 2, Left = 3, Top = 4 };
inline constexpr Side kSides[] = {Side::Right, Side::Bottom, Side::Left, Side::Top};

// The way the water leaves a path entry's cell; Ends closes the path there.
// The numbers are those of the path's table and of the replay dumps. None is
// an entry that was never written.
enum class Direction : std::int32_t { None = 0, Right = 1, Down = 2, Left = 3, Up = 4, Ends = 5 };

// How the water moves into a cell, as the stroke table is keyed.
enum class EntryMotion : std::int32_t { Rightward = 1, Leftward = 2, Downward = 3, Upward = 4 };

constexpr Side Opposite(Side side) {
    return static_cast<Side>((static_cast<std::int32_t>(side) + 1) % 4 + 1);
}

constexpr bool IsStep(Direction direction) {
    return direction >= Direction::Right && direction <= Direction::Up;
}

// The direction of water leaving by `side`.
constexpr Direction Leaving(Side side) {
    return static_cast<Direction>(side);
}

// The side a step leaves by; `direction` is one of the four steps.
constexpr Side SideOf(Direction direction) {
    return static_cast<Side>(direction);
}

// The side by which water stepping in `direction` arrives in the next cell.
constexpr Side ArrivesBy(Direction direction) {
    return Opposite(SideOf(direction));
}

// The stroke table's key for water stepping in `direction` into the next
// cell; `direction` is one of the four steps.
constexpr EntryMotion EntryMotionOf(Direction direction) {
    switch (direction) {
        case Direction::Right: return EntryMotion::Rightward;
        case Direction::Down: return EntryMotion::Downward;
        case Direction::Left: return EntryMotion::Leftward;
        default: return EntryMotion::Upward;
    }
}

// The numbers the tables, the dumps and the tests are written in.
constexpr std::int32_t Number(Side side) {
    return static_cast<std::int32_t>(side);
}
constexpr std::int32_t Number(Direction direction) {
    return static_cast<std::int32_t>(direction);
}
constexpr std::int32_t Number(EntryMotion motion) {
    return static_cast<std::int32_t>(motion);
}

}  // namespace dromly
