/*
 * Draws a fish and its flat shadow from outlines that all scale with one length l. The nose lies
 * at x = l / 2, the tail tips at -l / 2, and the back is on the negative y side; h, 0.11 of the
 * length, is the unit for heights. Both drawings share Body and Tail, so their silhouettes agree
 * except for the dorsal fin. Everything is placed around the origin, so position and direction
 * come from the painter's transform.
 */
#include "ayu_fish.h"

#include <QLinearGradient>

#include "art_kit.h"

namespace dromly::art {

namespace {

QPainterPath Body(double l) {
    const double h = l * 0.11;
    QPainterPath body(QPointF(l * 0.5, 0));
    body.cubicTo(l * 0.42, -h * 1.1, l * 0.1, -h * 1.25, -l * 0.3, -h * 0.45);
    body.lineTo(-l * 0.36, -h * 0.28);
    body.lineTo(-l * 0.36, h * 0.28);
    body.lineTo(-l * 0.3, h * 0.45);
    body.cubicTo(l * 0.1, h * 1.2, l * 0.42, h * 0.95, l * 0.5, 0);
    return body;
}

QPainterPath Tail(double l) {
    const double h = l * 0.11;
    // The root lies at -0.35 l, just inside the body's end at -0.36 l, so no gap opens between
    // them.
    QPainterPath tail(QPointF(-l * 0.35, 0));
    tail.lineTo(-l * 0.5, -h * 1.3);
    // The control point at -0.44 l draws the rear edge inwards to -0.47 l at its middle, which
    // makes the fork.
    tail.quadTo(-l * 0.44, 0, -l * 0.5, h * 1.3);
    tail.closeSubpath();
    return tail;
}

QPainterPath Dorsal(double l) {
    const double h = l * 0.11;
    QPainterPath fin(QPointF(l * 0.08, -h * 1.05));
    fin.quadTo(l * 0.02, -h * 2.4, -l * 0.12, -h * 1.9);
    fin.lineTo(-l * 0.1, -h * 0.85);
    fin.closeSubpath();
    return fin;
}

}  // namespace

void AyuShadow(QPainter& painter, double l) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 24, 30, 70));
    painter.drawPath(Body(l));
    painter.drawPath(Tail(l));
    painter.restore();
}

void AyuFish(QPainter& painter, double l) {
    const double h = l * 0.11;
    painter.save();
    painter.setPen(Qt::NoPen);
    const QColor fin(90, 96, 70, 210);
    painter.setBrush(fin);
    // Tail and dorsal fin go first so that the body covers their roots.
    painter.drawPath(Tail(l));
    painter.drawPath(Dorsal(l));
    QLinearGradient flank(0, -h, 0, h);
    flank.setColorAt(0, QColor(62, 70, 44));
    flank.setColorAt(0.45, QColor(150, 158, 128));
    flank.setColorAt(1, QColor(236, 238, 228));
    painter.setPen(QPen(QColor(50, 56, 40), 0.8));
    painter.setBrush(flank);
    painter.drawPath(Body(l));
    // The yellow mark behind the gill that names the fish.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(246, 206, 60, 230));
    painter.drawEllipse(QPointF(l * 0.22, -h * 0.05), l * 0.06, h * 0.42);
    painter.setPen(QPen(QColor(60, 60, 40, 150), 0.8));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from the right: 100 to 260 degrees
    // is the side of the ellipse facing the tail.
    painter.drawArc(QRectF(l * 0.27, -h * 0.7, l * 0.1, h * 1.4), 100 * 16, 160 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    painter.drawEllipse(QPointF(l * 0.4, -h * 0.18), h * 0.22, h * 0.22);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(l * 0.405, -h * 0.24), h * 0.07, h * 0.07);
    painter.restore();
}

}  // namespace dromly::art
