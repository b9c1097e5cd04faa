// The clown of the celebration: juggling three balls in a shower over its
// head. Seven frames make one whole turn of the balls, so frame 6 runs back
// into frame 0 without a jump.

#include <cmath>
#include <numbers>

#include <QLinearGradient>
#include <QRadialGradient>

#include "art_kit.h"
#include "celebration.h"

namespace dromly::art {

namespace {

constexpr int kFrames = 7;
const QPointF kOrbit(22.5, 19);  // the balls' circle
constexpr double kOrbitRadius = 16.5;

struct Pose {
    double t;                    // 0..1 through the cycle
    double sway;                 // sideways lean of the body, pixels
    double leftHand, rightHand;  // lift of each hand, pixels
};

Pose PoseAt(int frame) {
    const double t = static_cast<double>(frame) / kFrames;
    const double a = 2 * std::numbers::pi * t;
    return {t, 0.8 * std::sin(a), 2.2 * std::sin(a), 2.2 * std::sin(a + std::numbers::pi)};
}

void Shoes(QPainter& painter) {
    painter.setPen(QPen(QColor(20, 10, 10), 0.8));
    painter.setBrush(QColor(200, 30, 40));
    painter.drawEllipse(QRectF(5, 79, 16, 7));
    painter.drawEllipse(QRectF(24, 79, 16, 7));
}

void Costume(QPainter& painter, double sway) {
    QPainterPath suit(QPointF(13 + sway, 42));
    suit.cubicTo(4 + sway, 52, 6, 74, 11, 80);
    suit.lineTo(34, 80);
    suit.cubicTo(39, 74, 41 + sway, 52, 32 + sway, 42);
    suit.closeSubpath();
    painter.save();
    painter.setClipPath(suit);
    painter.fillRect(QRectF(0, 40, 22.5 + sway, 42), QColor(255, 206, 40));
    painter.fillRect(QRectF(22.5 + sway, 40, 30, 42), QColor(60, 140, 230));
    painter.setPen(Qt::NoPen);
    const QPointF dots[] = {{12, 52}, {17, 64}, {11, 72}, {29, 50}, {33, 62}, {27, 73}};
    for (const QPointF& d : dots) {
        painter.setBrush(d.x() < 22 ? QColor(230, 60, 60) : QColor(255, 255, 255));
        painter.drawEllipse(d + QPointF(sway * 0.6, 0), 2, 2);
    }
    QLinearGradient shade(0, 0, 45, 0);
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 70));
    painter.fillRect(QRectF(0, 40, 45, 42), shade);
    painter.restore();
    painter.setPen(QPen(QColor(40, 20, 20), 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(suit);
    painter.setPen(QPen(QColor(40, 20, 20), 1));
    painter.drawLine(QPointF(22.5, 66), QPointF(22.5, 80));
}

void Arms(QPainter& painter, const Pose& p) {
    const QPointF shoulders[] = {{14 + p.sway, 45}, {31 + p.sway, 45}};
    const QPointF hands[] = {{6, 34 - p.leftHand}, {39, 34 - p.rightHand}};
    for (int i = 0; i < 2; ++i) {
        painter.setPen(QPen(i == 0 ? QColor(255, 206, 40) : QColor(60, 140, 230), 4.5,
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(shoulders[i], hands[i] + QPointF(0, 3));
        painter.setPen(QPen(QColor(40, 20, 20), 0.7));
        painter.setBrush(Qt::white);
        painter.drawEllipse(hands[i], 3, 3);
    }
}

void Collar(QPainter& painter, double sway) {
    painter.setPen(QPen(QColor(150, 150, 170), 0.7));
    painter.setBrush(Qt::white);
    for (int i = 0; i < 5; ++i) {
        painter.drawEllipse(QPointF(13.5 + sway + i * 4.5, 41.5), 3.2, 2.6);
    }
}

void Head(QPainter& painter, double sway) {
    const QPointF c(22.5 + sway, 32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 120, 20));
    painter.drawEllipse(c + QPointF(-8, -1), 4, 4);
    painter.drawEllipse(c + QPointF(8, -1), 4, 4);
    QRadialGradient face(c - QPointF(2, 2), 10);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(236, 226, 220));
    painter.setPen(QPen(QColor(60, 40, 40), 0.8));
    painter.setBrush(face);
    painter.drawEllipse(c, 7.5, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 60));
    painter.drawEllipse(c + QPointF(-3, -2.5), 1.2, 1.6);
    painter.drawEllipse(c + QPointF(3, -2.5), 1.2, 1.6);
    painter.setPen(QPen(QColor(210, 30, 40), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(c.x() - 4.5, c.y() - 1, 9, 7), 200 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 20, 30));
    painter.drawEllipse(c + QPointF(0, 0.8), 2.2, 2.2);
    // A pointed hat with a pompom.
    QPainterPath hat(c + QPointF(-6, -6));
    hat.lineTo(c + QPointF(1, -19));
    hat.lineTo(c + QPointF(6, -6));
    hat.closeSubpath();
    painter.setPen(QPen(QColor(40, 20, 60), 0.7));
    painter.setBrush(QColor(140, 60, 200));
    painter.drawPath(hat);
    painter.setBrush(QColor(255, 230, 60));
    painter.drawEllipse(c + QPointF(1, -19.5), 2.2, 2.2);
}

// The balls on the lower half of their circle pass behind the head, those on
// the upper half in front of everything.
void Balls(QPainter& painter, double t, bool upper) {
    const QColor colours[] = {QColor(255, 60, 60), QColor(60, 220, 90), QColor(255, 220, 40)};
    for (int b = 0; b < 3; ++b) {
        const double a = 2 * std::numbers::pi * (t + b / 3.0);
        if ((std::sin(a) >= 0) != upper) {
            continue;
        }
        const QPointF at =
            kOrbit + QPointF(kOrbitRadius * std::cos(a), -kOrbitRadius * 0.8 * std::sin(a));
        QRadialGradient g(at - QPointF(1, 1), 4);
        g.setColorAt(0, Mix(colours[b], Qt::white, 0.6));
        g.setColorAt(1, Shade(colours[b], 0.7));
        painter.setPen(QPen(QColor(30, 20, 20), 0.6));
        painter.setBrush(g);
        painter.drawEllipse(at, 3.3, 3.3);
    }
}

}  // namespace

void DrawClown(QPainter& painter, int frame) {
    const Pose pose = PoseAt(frame);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 30, 10, 90));
    painter.drawEllipse(QPointF(22.5, 84), 19, 2.5);
    Shoes(painter);
    Costume(painter, pose.sway);
    Collar(painter, pose.sway);
    Balls(painter, pose.t, false);
    Head(painter, pose.sway);
    Arms(painter, pose);
    Balls(painter, pose.t, true);
    painter.restore();
}

}  // namespace dromly::art
