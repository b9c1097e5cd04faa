#pragma once
// A board on which one press carries the water's path through a row of
// pieces already laid and waiting: the press fills the one gap between the
// source and them.

#include <cstdint>

#include "game/game.h"

namespace dromly::bench {

inline constexpr std::int32_t kWaitingPieces = 20;

struct Course {
    std::int32_t gapCell = 0;   // the empty cell right of the source
    std::uint8_t gapPiece = 0;  // the piece that joins the source to the waiting pieces
    std::int32_t pieces = 0;    // the waiting pieces
};

// How the waiting pieces wind from the source's row down: straight along each
// row and back along the next, or bends alone, winding up and down between
// two rows at a time (the water's area then has the most edges).
enum class CourseShape { Snake, Bends };

// Runs Start until its source faces right with room for `pieces` waiting
// pieces, then clears every other cell's code and lays them. The pictures
// are left as Start drew them. A gapCell of 0 says that Start failed.
Course LayCourse(Game& game, std::int32_t pieces = kWaitingPieces,
                 CourseShape shape = CourseShape::Snake);

// The point of the gap on the board surface.
Point GapPoint(const Course& course);
// Presses the gap with its piece at the head of the queue; true when the
// path then runs from the source through the gap and every waiting piece.
bool JoinCourse(Game& game, const Course& course);

// What a press changes, to put back before the next one.
struct PathState {
    OneBased<std::uint8_t, 4> NextPieces;
    OneBased<std::int32_t, 192> Board;
    FlowPathT FlowPath;
    std::int32_t FlowCount = 0;
    std::int32_t StrokeCount = 0;
};
PathState SavePath(const Game& game);
void RestorePath(Game& game, const PathState& state);

}  // namespace dromly::bench
