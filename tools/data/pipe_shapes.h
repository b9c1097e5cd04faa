#pragma once
// Which ways each sheet column runs: the openings of every cell code, as the
// water sees them.

#include <vector>

#include <QPainterPath>
#include <QPointF>

#include "game/directions.h"

namespace dromly::art {

// One way through a cell: water enters at `from` and leaves at `to`; for a
// source, `from` is unused and the way runs from the centre to `to`.
struct Way {
    Side from;
    Side to;
};

// The ways of a player's piece 1..7 (a fixed pipe 8..13 has the ways of piece
// code - 7). The cross lists the horizontal way first: the vertical one is
// drawn over it.
std::vector<Way> PieceWays(int pieceCode);

// The side a source of orientation 1..4 (right, down, left, up) lets water out.
Side SourceOutlet(int orientation);

// The midpoint of a cell's side, in cell pixels (the channel's centre line
// crosses it), pushed `overshoot` pixels beyond the edge.
QPointF SideMidpoint(Side side, double overshoot = 0);

// The centre line of a way: straight through, or in to the centre and out.
QPainterPath WayPath(const Way& way);
QPainterPath OutletPath(Side outlet);

}  // namespace dromly::art
