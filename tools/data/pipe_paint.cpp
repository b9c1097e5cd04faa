/*
 * Builds pipes by stroking one centre line repeatedly at different widths, and paints the tiles
 * they lie on. StrokeAlong is the base: ProfiledTube repeats it from the outside in, ShadedTube
 * gives that a colour curve, and Collars runs ShadedTube over short paths placed by EdgeEnds. The
 * tube shading stops at the channel's radius, leaving the middle for Channel to fill. Functions
 * that move, clip or set up the painter restore it before returning.
 */
#include "pipe_paint.h"

#include <algorithm>
#include <cmath>

#include <QLineF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include "art_kit.h"
#include "board_layout.h"

namespace dromly::art {

namespace {

constexpr double kChannelHalf = (kChannelLast - kChannelFirst + 1) / 2.0;  // 3

}  // namespace

void StrokeAlong(QPainter& painter, const QPainterPath& centre, double width, const QBrush& brush,
                 Qt::PenJoinStyle join) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(brush, width, Qt::SolidLine, Qt::FlatCap, join));
    painter.drawPath(centre);
    painter.restore();
}

void ProfiledTube(QPainter& painter, const QPainterPath& centre, double inner, double outer,
                  const std::function<QColor(double radius)>& profile) {
    // Concentric strokes follow bends, where a gradient across the way could
    // not: each narrower stroke repaints the middle, so a pixel keeps the
    // colour of the distance it lies at.
    for (double r = outer; r > inner; r -= 0.5) {
        // With outer 8 and inner 3 this makes ten strokes, radius 8 down to 3.5; the inner radius
        // itself is never painted.
        StrokeAlong(painter, centre, 2 * r, profile(r));
    }
}

void ShadedTube(QPainter& painter, const QPainterPath& centre, double outer, const QColor& rim,
                const QColor& crest) {
    ProfiledTube(painter, centre, kChannelHalf, outer, [&](double r) {
        // t is 0 at the rim and nears 1 at the channel, and the quarter sine wave brightens
        // quickly at first, then levels off. With outer 8, radius 5.5 gives t = 0.5 and a mix of
        // about 0.71. An outer radius equal to the channel's paints nothing, so the division is
        // not reached.
        const double t = (outer - r) / (outer - kChannelHalf);
        return Mix(rim, crest, std::sin(t * 1.5708));
    });
}

QPainterPath TubeArea(const QPainterPath& centre, double radius) {
    QPainterPathStroker stroker;
    stroker.setWidth(2 * radius);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centre);
}

void Sheen(QPainter& painter, const QPainterPath& centre, double outer, const QColor& light,
           double width) {
    painter.save();
    painter.setClipPath(TubeArea(centre, outer - 0.5), Qt::IntersectClip);
    // Halfway between channel and rim: 5.5 for outer 8. On a horizontal run the upward part moves
    // the line onto the flank and the leftward part only slides it along; on a vertical run the
    // roles swap. The clip keeps the line off the outline.
    const double shift = (outer + kChannelHalf) / 2;
    StrokeAlong(painter, centre.translated(-shift, -shift), width, light);
    painter.restore();
}

// Expects a path of at least two elements. An end counts only when it lies strictly beyond the
// cell, so a source's run, which starts at the centre, yields one frame and a piece's way yields
// two.
std::vector<QTransform> EdgeEnds(const QPainterPath& centre) {
    std::vector<QTransform> ends;
    const int n = centre.elementCount();
    const auto add = [&ends](QPointF end, QPointF next) {
        const bool onEdge = end.x() < 0 || end.y() < 0 || end.x() > kCell || end.y() > kCell;
        if (!onEdge) {
            return;
        }
        const QLineF inward(end, next);
        // Start the frame on the cell's edge itself, not at the overshoot.
        const double overshoot = std::max({-end.x(), -end.y(), end.x() - kCell, end.y() - kCell});
        QTransform t;
        t.translate(end.x(), end.y());
        // QLineF counts angles anticlockwise and the transform turns clockwise, hence the minus. A
        // left end at (-3, 20) has angle 0 and overshoot 3, so its frame starts at (0, 20).
        t.rotate(-inward.angle());
        t.translate(overshoot, 0);
        ends.push_back(t);
    };
    add(centre.elementAt(0), centre.elementAt(1));
    add(centre.elementAt(n - 1), centre.elementAt(n - 2));
    return ends;
}

void Collars(QPainter& painter, const QPainterPath& centre, double radius, double length,
             const QColor& rim, const QColor& crest) {
    for (const QTransform& end : EdgeEnds(centre)) {
        // Starting 2 pixels outside the cell keeps the ring's outer cap out of sight. The stroke
        // beneath is a pixel wider than the ring, which leaves a dark half-pixel line along each
        // flank.
        QPainterPath ring(end.map(QPointF(-2, 0)));
        ring.lineTo(end.map(QPointF(length, 0)));
        StrokeAlong(painter, ring, 2 * radius + 1, Shade(rim, 0.6));
        ShadedTube(painter, ring, radius, rim, crest);
    }
}

void TubeShadow(QPainter& painter, const QPainterPath& centre, double outer, int alpha) {
    painter.save();
    painter.translate(1.5, 2);
    // The widths step from 3 over the tube's to 1 under it, so the layers add up in the middle and
    // thin out at the edge. The division is whole: alpha 70 gives 23 a layer.
    for (int i = 0; i < 3; ++i) {
        StrokeAlong(painter, centre, 2 * outer + 3 - 2 * i, QColor(0, 0, 0, alpha / 3));
    }
    painter.restore();
}

void Channel(QPainter& painter, const QPainterPath& centre, const QColor& edge,
             const QColor& floor) {
    // Widths 6 and 4 leave one pixel of `edge` on each side, and the mitre keeps the corner
    // square.
    StrokeAlong(painter, centre, 2 * kChannelHalf, edge, Qt::MiterJoin);
    StrokeAlong(painter, centre, 2 * kChannelHalf - 2, floor, Qt::MiterJoin);
}

void RaisedTile(QPainter& painter, const QColor& face, const QColor& light, const QColor& dark,
                unsigned seed, double grain) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient gradient(0, 0, kCell, kCell);
    gradient.setColorAt(0, Shade(face, 1.06));
    gradient.setColorAt(1, Shade(face, 0.92));
    painter.fillRect(0, 0, kCell, kCell, gradient);
    Rng rng(seed);
    for (int i = 0; i < 260; ++i) {
        const int x = rng.Int(1, kCell - 2);
        const int y = rng.Int(1, kCell - 2);
        const double f = 1 + rng.Real(-grain, grain);
        painter.fillRect(x, y, 1, 1, Shade(face, f));  // the whole pixel at any scale
    }
    // Drawn after the grain, so specks near the border do not break up the raised edge.
    Bevel(painter, QRect(0, 0, kCell, kCell), light, dark, 2);
    painter.restore();
}

void CornerBolts(QPainter& painter, const QColor& metal) {
    const QPointF corners[] = {{5.5, 5.5}, {34.5, 5.5}, {5.5, 34.5}, {34.5, 34.5}};
    painter.save();
    for (const QPointF& c : corners) {
        QRadialGradient g(c - QPointF(0.8, 0.8), 3.2);
        g.setColorAt(0, Mix(metal, Qt::white, 0.7));
        g.setColorAt(0.6, metal);
        g.setColorAt(1, Shade(metal, 0.45));
        painter.setPen(QPen(QColor(0, 0, 0, 120), 0.6));
        painter.setBrush(g);
        painter.drawEllipse(c, 2.6, 2.6);
        painter.setPen(QPen(Shade(metal, 0.4), 0.8));
        painter.drawLine(c + QPointF(-1.4, 1.4), c + QPointF(1.4, -1.4));
    }
    painter.restore();
}

double SideAngle(Side side) {
    // Each step in the side's number after Right adds a quarter turn.
    return 90.0 * (Number(side) - Number(Side::Right));
}

}  // namespace dromly::art
