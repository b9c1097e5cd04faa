#include "pipe_marks.h"

#include <cmath>
#include <vector>

#include <QLineF>
#include <QTransform>

namespace dromly::art {

namespace {

std::vector<QPointF> Corners(const QPainterPath& path) {
    std::vector<QPointF> corners;
    for (int i = 0; i < path.elementCount(); ++i) {
        corners.emplace_back(path.elementAt(i).x, path.elementAt(i).y);
    }
    return corners;
}

QPointF Unit(const QPointF& from, const QPointF& to) {
    const QLineF line(from, to);
    return (to - from) / line.length();
}

// The side of the line through `corner` with normal `normal` where
// (p - corner) . normal has the sign `sign`, as a large polygon.
QPainterPath HalfPlane(const QPointF& corner, const QPointF& normal, double sign) {
    const QPointF n = normal * sign;
    const QPointF t(-n.y(), n.x());
    constexpr double kFar = 200;
    QPainterPath p(corner + t * kFar);
    p.lineTo(corner + t * kFar + n * kFar);
    p.lineTo(corner - t * kFar + n * kFar);
    p.lineTo(corner - t * kFar);
    p.closeSubpath();
    return p;
}

// The part of the cell that belongs to segment i: cut at each joint along
// the bisector, so neighbouring arms meet on the diagonal.
QPainterPath SegmentRegion(const std::vector<QPointF>& c, std::size_t i) {
    QPainterPath region;
    region.addRect(-100, -100, 240, 240);
    if (i > 0) {
        const QPointF n = Unit(c[i - 1], c[i]) + Unit(c[i], c[i + 1]);
        region = region.intersected(HalfPlane(c[i], n, 1));
    }
    if (i + 2 < c.size()) {
        const QPointF n = Unit(c[i], c[i + 1]) + Unit(c[i + 1], c[i + 2]);
        region = region.intersected(HalfPlane(c[i + 1], n, -1));
    }
    return region;
}

}  // namespace

void MarksAlong(QPainter& painter, const QPainterPath& centre, double spacing, double phase,
                const Mark& mark) {
    const std::vector<QPointF> c = Corners(centre);
    double start = 0;  // distance along the whole way to this segment's start
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        const QLineF segment(c[i], c[i + 1]);
        painter.save();
        painter.setClipPath(SegmentRegion(c, i), Qt::IntersectClip);
        painter.translate(c[i]);
        painter.rotate(-segment.angle());  // QLineF counts angles anticlockwise
        // Marks run a little past the segment's ends; the clip trims them.
        const double first = std::ceil((start - 12 - phase) / spacing) * spacing + phase;
        for (double along = first; along < start + segment.length() + 12; along += spacing) {
            painter.save();
            painter.translate(along - start, 0);
            mark(painter, along);
            painter.restore();
        }
        painter.restore();
        start += segment.length();
    }
}

}  // namespace dromly::art
