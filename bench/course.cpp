#include "course.h"

#include "game/geometry.h"

namespace dromly::bench {

namespace {

constexpr std::int32_t kSourceFacingRight = kFirstSource;
// The course turns in the columns next to the rim and in the rows down to the
// last, so no piece opens onto the rim but the last one's.
constexpr std::int32_t kFirstColumn = 1, kLastColumn = kColumns - 2;

std::int32_t ColumnOf(std::int32_t cell) {
    return (cell - 1) % kColumns;
}
std::int32_t RowOf(std::int32_t cell) {
    return (cell - 1) / kColumns;
}

enum class Heading { Right, Down, Left, Up };

// The piece that joins the side the water comes in by to the side it leaves by.
std::uint8_t PieceJoining(Heading in, Heading out) {
    // By the heading in, then the heading out: 1 left-right, 2 top-bottom,
    // 3 right-bottom, 4 left-bottom, 5 top-right, 6 left-top.
    constexpr std::uint8_t kPieces[4][4] = {
        {1, 4, 0, 6},  // in from the left
        {5, 2, 6, 0},  // in from the top
        {0, 3, 1, 5},  // in from the right
        {3, 0, 4, 2},  // in from the bottom
    };
    return kPieces[static_cast<int>(in)][static_cast<int>(out)];
}

// Lays pieces one cell after another, each joining the way the water comes
// in to the way it is sent on; false once a cell is off the course's part of
// the board or already laid.
class Walk {
public:
    Walk(Game& game, std::int32_t cell, Heading in) : game_(game), cell_(cell), in_(in) {}

    bool Send(Heading out) {
        game_.Board[cell_] = PieceJoining(in_, out);
        ++laid_;
        const std::int32_t column =
            ColumnOf(cell_) + (out == Heading::Right) - (out == Heading::Left);
        const std::int32_t row = RowOf(cell_) + (out == Heading::Down) - (out == Heading::Up);
        if (column < kFirstColumn || column > kLastColumn || row < 0 || row >= kRows) return false;
        cell_ = row * kColumns + column + 1;
        in_ = out;
        return game_.Board[cell_] == kEmpty;
    }
    Heading In() const { return in_; }
    std::int32_t Column() const { return ColumnOf(cell_); }
    std::int32_t Row() const { return RowOf(cell_); }
    std::int32_t Laid() const { return laid_; }

private:
    Game& game_;
    std::int32_t cell_;
    Heading in_;
    std::int32_t laid_ = 0;
};

Heading Reversed(Heading along) {
    return along == Heading::Right ? Heading::Left : Heading::Right;
}

bool AtEnd(const Walk& walk, Heading along) {
    return walk.Column() == (along == Heading::Right ? kLastColumn : kFirstColumn);
}

// The way on from the walk's cell. The snake runs straight along each row
// and at each end column goes down one row and back.
Heading SnakeOn(const Walk& walk, Heading& along) {
    if (walk.In() == Heading::Down) along = Reversed(along);
    if (walk.In() == along && AtEnd(walk, along)) return Heading::Down;
    return along;
}

// Nothing but bends: along two rows at a time, up and down between them in
// every column; at each end column down into the next two rows and back.
Heading BendsOn(const Walk& walk, Heading& along, std::int32_t firstRow) {
    const bool upper = (walk.Row() - firstRow) % 2 == 0;
    if (walk.In() == along) return AtEnd(walk, along) || upper ? Heading::Down : Heading::Up;
    // Only the way into the next two rows enters an upper row from above.
    if (upper && walk.In() == Heading::Down) {
        along = Reversed(along);
        return Heading::Down;
    }
    if (!upper && AtEnd(walk, along)) return Heading::Down;
    return along;
}

// Lays the course's waiting pieces from the cell right of the gap on; false
// when they do not fit.
bool LayWaitingPieces(Game& game, std::int32_t source, std::int32_t pieces, CourseShape shape) {
    game.Board.clear();
    game.Board[source] = kSourceFacingRight;
    game.Board[source + 1] = kObstacle;  // the gap, kept from the walk until it is pressed
    Walk walk(game, source + 2, Heading::Right);
    Heading along = Heading::Right;
    const std::int32_t firstRow = walk.Row();
    bool fits = true;
    while (fits && walk.Laid() < pieces)
        fits = walk.Send(shape == CourseShape::Snake ? SnakeOn(walk, along)
                                                     : BendsOn(walk, along, firstRow)) ||
               walk.Laid() == pieces;
    game.Board[source + 1] = kEmpty;
    return fits;
}

std::int32_t FindSource(const Game& game) {
    for (std::int32_t cell = 1; cell <= kCells; ++cell)
        if (game.Board[cell] >= kFirstSource && game.Board[cell] < kObstacle) return cell;
    return 0;
}

}  // namespace

Course LayCourse(Game& game, std::int32_t pieces, CourseShape shape) {
    // One Start in five or so suits a short course, one in a hundred a course
    // over most of the board; a Start that lays no source has failed.
    constexpr int kAttempts = 5000;
    std::int32_t source = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        game.Button1Click();
        source = FindSource(game);
        if (!source) return {};
        if (game.Board[source] == kSourceFacingRight && ColumnOf(source) + 2 <= kLastColumn &&
            LayWaitingPieces(game, source, pieces, shape))
            return {source + 1, PieceJoining(Heading::Right, Heading::Right), pieces};
    }
    return {};
}

Point GapPoint(const Course& course) {
    return {CellX(course.gapCell) + kCellSize / 2, CellY(course.gapCell) + kCellSize / 2};
}

bool JoinCourse(Game& game, const Course& course) {
    if (!course.gapCell) return false;
    const std::int32_t before = game.FlowCount;
    game.NextPieces[1] = course.gapPiece;
    const Point gap = GapPoint(course);
    game.PaintBox1MouseDown(gap.x, gap.y);
    return game.FlowCount - before == course.pieces + 1;
}

PathState SavePath(const Game& game) {
    return {game.NextPieces, game.Board, game.FlowPath, game.FlowCount, game.StrokeCount};
}

void RestorePath(Game& game, const PathState& state) {
    game.NextPieces = state.NextPieces;
    game.Board = state.Board;
    game.FlowPath = state.FlowPath;
    game.FlowCount = state.FlowCount;
    game.StrokeCount = state.StrokeCount;
}

}  // namespace dromly::bench
