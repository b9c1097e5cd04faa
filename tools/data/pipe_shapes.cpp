/*
 * Turns piece codes and source orientations into centre lines in cell pixels. PieceWays names the
 * sides a way joins, and WayPath and OutletPath link their midpoints, running 3 pixels past the
 * edge.
 */
#include "pipe_shapes.h"

#include "board_layout.h"

namespace dromly::art {

namespace {

// The channel's centre: positions 17..22 span [17, 23), so the line runs at 20.
constexpr double kMid = (kChannelFirst + kChannelLast + 1) / 2.0;
// Paths run past the edges so that no line end shows inside the cell.
constexpr double kOvershoot = 3;

}  // namespace

// Any other code has no ways; fixed codes must be reduced by 7 first.
std::vector<Way> PieceWays(int pieceCode) {
    switch (pieceCode) {
        case 1: return {{Side::Left, Side::Right}};
        case 2: return {{Side::Top, Side::Bottom}};
        case 3: return {{Side::Right, Side::Bottom}};
        case 4: return {{Side::Left, Side::Bottom}};
        case 5: return {{Side::Top, Side::Right}};
        case 6: return {{Side::Left, Side::Top}};
        case 7: return {{Side::Left, Side::Right}, {Side::Top, Side::Bottom}};
        default: return {};
    }
}

// Orientations count from 1, so 1 picks the first entry of kSides.
Side SourceOutlet(int orientation) {
    return kSides[(orientation - 1) % 4];
}

QPointF SideMidpoint(Side side, double overshoot) {
    switch (side) {
        case Side::Right: return {kCell + overshoot, kMid};
        case Side::Bottom: return {kMid, kCell + overshoot};
        case Side::Left: return {-overshoot, kMid};
        case Side::Top: return {kMid, -overshoot};
    }
    return {kMid, kMid};
}

QPainterPath WayPath(const Way& way) {
    QPainterPath path(SideMidpoint(way.from, kOvershoot));
    // Left to Bottom bends through (20, 20), giving (-3, 20), (20, 20), (20, 43); opposite sides
    // need no middle point and stay one segment.
    if (Opposite(way.from) != way.to) {
        path.lineTo(kMid, kMid);
    }
    path.lineTo(SideMidpoint(way.to, kOvershoot));
    return path;
}

QPainterPath OutletPath(Side outlet) {
    QPainterPath path(QPointF(kMid, kMid));
    path.lineTo(SideMidpoint(outlet, kOvershoot));
    return path;
}

}  // namespace dromly::art
