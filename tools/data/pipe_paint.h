#pragma once
// Brushwork shared by the pipe sets: tiles, shaded tubes, the channel, the
// source's tank.

#include <functional>
#include <vector>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "pipe_shapes.h"

namespace dromly::art {

// A pen along a centre line: flat ends, joined round or square.
void StrokeAlong(QPainter& painter, const QPainterPath& centre, double width, const QBrush& brush,
                 Qt::PenJoinStyle join = Qt::RoundJoin);

// A tube of radius `outer` around the centre line, shaded from `rim` at its
// outside to `crest` where it meets the channel (radius 3).
void ShadedTube(QPainter& painter, const QPainterPath& centre, double outer, const QColor& rim,
                const QColor& crest);

// A bright line along the tube's upper-left flank, as lit from the top left.
void Sheen(QPainter& painter, const QPainterPath& centre, double outer, const QColor& light,
           double width = 1.4);

// Where the way leaves the cell: a frame at each edge end, with x pointing
// into the cell and y across the way.
std::vector<QTransform> EdgeEnds(const QPainterPath& centre);

// A ring around the pipe at each edge end, `length` pixels long.
void Collars(QPainter& painter, const QPainterPath& centre, double radius, double length,
             const QColor& rim, const QColor& crest);

// A band of the way from radius `inner` out to `outer`, each distance from
// the centre line painted in the colour `profile` gives it.
void ProfiledTube(QPainter& painter, const QPainterPath& centre, double inner, double outer,
                  const std::function<QColor(double radius)>& profile);

// The region within `radius` of the centre line, joined round.
QPainterPath TubeArea(const QPainterPath& centre, double radius);

// A soft shadow the pipe casts down and to the right.
void TubeShadow(QPainter& painter, const QPainterPath& centre, double outer, int alpha = 70);

// The open channel the water runs in: exactly positions 17..22 across the
// way, square at a bend, as the water lines are drawn. Its two outer
// pixels take `edge`, the middle four `floor`, so it looks hollow.
void Channel(QPainter& painter, const QPainterPath& centre, const QColor& edge,
             const QColor& floor);

// The 40 x 40 square under a pipe: a face with a raised edge and some grain.
void RaisedTile(QPainter& painter, const QColor& face, const QColor& light, const QColor& dark,
                unsigned seed, double grain);

// Four bolt heads near the corners: the mark of a pipe fixed in place.
void CornerBolts(QPainter& painter, const QColor& metal);

// The angle of a side seen from the cell's centre, in degrees (right 0, down 90).
double SideAngle(Side side);

}  // namespace dromly::art
