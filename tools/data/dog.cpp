// The dog of the celebration: a little beagle hopping on the spot and
// wagging. Over three frames the hop and the tip of its tail each go once
// round a small circle, so every step is as long as the last, the wrap
// from frame 2 to frame 0 included.

#include <cmath>
#include <numbers>

#include <QRadialGradient>

#include "art_kit.h"
#include "celebration.h"

namespace dromly::art {

namespace {

const QColor kTan(206, 140, 70);
const QColor kWhite(250, 246, 236);
const QColor kBrown(110, 62, 30);
const QColor kLine(60, 34, 18);
constexpr double kGround = 64;

void Legs(QPainter& painter) {
    painter.setPen(QPen(kLine, 0.8));
    for (const double x : {18.0, 26.0, 41.0, 49.0}) {
        const bool far = x == 26.0 || x == 49.0;
        painter.setBrush(far ? Shade(kWhite, 0.85) : kWhite);
        painter.drawRoundedRect(QRectF(x - 3, 48, 6, kGround - 48), 2.5, 2.5);
        painter.drawEllipse(QRectF(x - 4, kGround - 3.5, 7.5, 4));
    }
}

void Body(QPainter& painter) {
    const QRectF body(12, 34, 44, 21);
    QRadialGradient g(body.center() - QPointF(6, 6), 26);
    g.setColorAt(0, Mix(kTan, Qt::white, 0.3));
    g.setColorAt(1, Shade(kTan, 0.8));
    painter.setPen(QPen(kLine, 0.9));
    painter.setBrush(g);
    painter.drawEllipse(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWhite);
    painter.drawEllipse(QRectF(15, 45, 30, 10));
    painter.setBrush(kBrown);
    painter.drawEllipse(QRectF(30, 35, 16, 9));  // a saddle patch
}

void Tail(QPainter& painter, QPointF tip) {
    QPainterPath tail(QPointF(53, 41));
    tail.quadTo(QPointF(59, 37), tip);
    painter.setPen(QPen(kLine, 5.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tail);
    painter.setPen(QPen(kTan, 3.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tail);
    painter.setPen(QPen(kWhite, 3.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoint(tip);
}

// Looking to the left, towards the clown, tongue out.
void Head(QPainter& painter, double earSwing) {
    const QPointF c(16, 27);
    painter.setPen(QPen(kLine, 0.9));
    painter.setBrush(kTan);
    painter.drawEllipse(c, 11, 10);
    painter.setBrush(kWhite);
    painter.drawEllipse(c + QPointF(-6.5, 3.5), 7, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 20, 20));
    painter.drawEllipse(c + QPointF(-12.5, 2), 2.2, 1.8);
    painter.drawEllipse(c + QPointF(-3.5, -3), 1.6, 1.9);
    painter.setBrush(Qt::white);
    painter.drawEllipse(c + QPointF(-3.9, -3.6), 0.55, 0.55);
    painter.setBrush(QColor(240, 100, 120));
    painter.drawEllipse(c + QPointF(-7, 9), 2.1, 2.8);
    painter.save();
    painter.translate(c + QPointF(4, -7));
    painter.rotate(earSwing);
    painter.setPen(QPen(kLine, 0.8));
    painter.setBrush(kBrown);
    painter.drawEllipse(QRectF(-3.5, -1, 8, 16));
    painter.restore();
}

}  // namespace

void DrawDog(QPainter& painter, int frame) {
    const double a = 2 * std::numbers::pi * frame / 3.0;
    const QPointF hop(1.0 * std::sin(a), -2.5 - 2.5 * std::cos(a));
    const QPointF tailTip = QPointF(59, 23) + QPointF(5 * std::sin(a), 3 * std::cos(a));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 30, 10, 90));
    painter.drawEllipse(QPointF(33, kGround + 1), 24 + hop.y(), 2.6);
    painter.translate(hop);
    Legs(painter);
    Tail(painter, tailTip);
    Body(painter);
    Head(painter, 12 * std::sin(a + 1));
    painter.restore();
}

}  // namespace dromly::art
