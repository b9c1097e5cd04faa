#pragma once
// Brushwork shared by the pipe sets: tiles, shaded tubes, the channel, the
// source's tank.

#include "pipe_shapes.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace dromly::art {

// A pen along a centre line: flat ends, joined round or square.
void StrokeAlong(QPainter& painter, const QPainterPath& centre, double width, const QBrush& brush,
                 Qt::PenJoinStyle join = Qt::RoundJoin);

// A tube of radius `outer` around the centre line, shaded from `rim` at its
// outside to `crest` where it meets the channel (radius 3).
void ShadedTube(QPainter& painter, const QPainterPath& centre, double outer, const QColor& rim,
                const QColor& crest);

// A soft shadow the pipe casts down and to the right.
void TubeShadow(QPainter& painter, const QPainterPath& centre, double outer, int alpha = 70);

// The open channel the water runs in: exactly positions 17..22 across the
// way, square at a bend, as the water lines are drawn.
void Channel(QPainter& painter, const QPainterPath& centre, const QColor& floor);

// The 40 x 40 square under a pipe: a face with a raised edge and some grain.
void RaisedTile(QPainter& painter, const QColor& face, const QColor& light, const QColor& dark,
                unsigned seed, double grain);

// Four bolt heads near the corners: the mark of a pipe fixed in place.
void CornerBolts(QPainter& painter, const QColor& metal);

// A round tank in the cell's middle with an arrow towards its outlet.
void SourceTank(QPainter& painter, Side outlet, const QColor& body, const QColor& rim,
                const QColor& arrow);

// The angle of a side seen from the cell's centre, in degrees (right 0, down 90).
double SideAngle(Side side);

}  // namespace dromly::art
