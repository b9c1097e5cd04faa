/*
 * Paints a water source from above in three layers: the shaded wall, the pool that covers its
 * middle, and an arrow turned towards the outlet. The layers share one centre and two radii, so
 * wall details must fit in the ring between 8.6 and 11.8. The caller's painter state is saved and
 * restored around them.
 */
#include "source_tank.h"

#include <cmath>
#include <numbers>

#include <QConicalGradient>
#include <QRadialGradient>

#include "art_kit.h"
#include "pipe_paint.h"

namespace dromly::art {

namespace {

const QPointF kMiddle(20, 20);
// The tank stays clear of the last seven positions before the outlet,
// where the source's own water is drawn.
constexpr double kWallRadius = 11.8;
constexpr double kPoolRadius = 8.6;

void Wall(QPainter& painter, const TankStyle& style) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawEllipse(kMiddle + QPointF(0.8, 1.2), kWallRadius, kWallRadius);
    // Starts at the upper left and is darkest half a turn on, at the lower right. The first and
    // last colours must match, or a seam would show.
    QConicalGradient sheen(kMiddle, 135);
    sheen.setColorAt(0, Mix(style.wall, Qt::white, 0.55));
    sheen.setColorAt(0.5, Shade(style.wall, 0.55));
    sheen.setColorAt(1, Mix(style.wall, Qt::white, 0.55));
    // Half the outline lies outside the wall, which then reaches 20 + 11.8 + 0.6 = 32.4, just
    // short of position 33.
    painter.setPen(QPen(style.outline, 1.2));
    painter.setBrush(sheen);
    painter.drawEllipse(kMiddle, kWallRadius, kWallRadius);
    painter.setPen(QPen(Shade(style.wall, 0.5), 0.8));
    for (int i = 0; i < style.staves; ++i) {
        const double a = 2 * std::numbers::pi * i / style.staves;
        const QPointF dir(std::cos(a), std::sin(a));
        painter.drawLine(kMiddle + dir * kPoolRadius, kMiddle + dir * kWallRadius);
    }
    if (style.hoop.alpha() > 0) {
        painter.setPen(QPen(style.hoop, 1.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(kMiddle, kWallRadius - 1.6, kWallRadius - 1.6);
    }
}

void Pool(QPainter& painter) {
    QRadialGradient water(kMiddle - QPointF(3, 3), kPoolRadius * 1.6);
    water.setColorAt(0, QColor(170, 230, 255));
    water.setColorAt(0.45, QColor(40, 140, 235));
    water.setColorAt(1, QColor(10, 50, 150));
    painter.setPen(QPen(QColor(10, 30, 70), 1));
    painter.setBrush(water);
    painter.drawEllipse(kMiddle, kPoolRadius, kPoolRadius);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 0.8));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: this glint runs from 100 to 170 degrees, at
    // the upper left.
    painter.drawArc(QRectF(kMiddle - QPointF(6, 6), QSizeF(12, 12)), 100 * 16, 70 * 16);
}

void Arrow(QPainter& painter, Side outlet, const QColor& colour) {
    painter.save();
    painter.translate(kMiddle);
    // The outline below points right around the origin, so the origin must move to the tank's
    // centre before the turn.
    painter.rotate(SideAngle(outlet));
    QPainterPath arrow;
    arrow.moveTo(8, 0);
    arrow.lineTo(1.5, -6);
    arrow.lineTo(1.5, -2.5);
    arrow.lineTo(-6.5, -2.5);
    arrow.lineTo(-6.5, 2.5);
    arrow.lineTo(1.5, 2.5);
    arrow.lineTo(1.5, 6);
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(0, 20, 60, 200), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(arrow);
    painter.restore();
}

}  // namespace

void SourceTank(QPainter& painter, Side outlet, const TankStyle& style) {
    painter.save();
    Wall(painter, style);
    Pool(painter);
    Arrow(painter, outlet, style.arrow);
    painter.restore();
}

}  // namespace dromly::art
