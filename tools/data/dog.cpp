// The dog of the celebration: a little beagle hopping on the spot for joy.
// Three frames make one hop: crouched on the ground, springing up with its
// hind legs pushing off, and coming down with its forelegs reaching for
// the ground, from where it crouches again; the tail and the ears swing with
// it. Each step moves the dog about as far as the last, the wrap from frame
// 2 to frame 0 included.

#include <algorithm>
#include <cmath>

#include <QRadialGradient>
#include <QTransform>

#include "art_kit.h"
#include "celebration.h"

namespace dromly::art {

namespace {

const QColor kTan(206, 140, 70);
const QColor kWhite(250, 246, 236);
const QColor kBrown(110, 62, 30);
const QColor kLine(60, 34, 18);
constexpr double kGround = 64;

// One frame of the hop: how high the body is, where the paws are (relative
// to where each leg joins the body) and how the tail and ears swing.
struct HopPose {
    double lift;       // the body's rise, pixels (negative: crouched lower)
    QPointF fore;      // the forepaws' offset from their resting place
    QPointF hind;      // the hind paws'
    double tailSwing;  // degrees
    double earSwing;   // degrees
};

constexpr HopPose kHop[] = {
    {-2.5, {0, 0}, {0, 0}, 8, 0},      // crouched, paws on the ground
    {9, {-7, -4}, {7, 1}, -20, 30},    // up: hind legs stretched back, forelegs tucked
    {4.5, {-5, 0}, {2, -6}, -5, -20},  // down: forelegs reaching for the ground
};

void Legs(QPainter& painter, const HopPose& pose) {
    for (const double x : {18.0, 26.0, 41.0, 49.0}) {
        const bool front = x < 30;
        const bool far = x == 26.0 || x == 49.0;
        const QPointF top(x, 48 - pose.lift);
        // Off the ground the paws rise with the body; in a crouch the legs
        // fold instead, so the paws stay down.
        const QPointF paw =
            QPointF(x, kGround - 2 - std::max(0.0, pose.lift)) + (front ? pose.fore : pose.hind);
        const QPointF knee = (top + paw) / 2 + QPointF(front ? -1.5 : 2, 0);
        QPainterPath leg(top);
        leg.lineTo(knee);
        leg.lineTo(paw);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kLine, 6.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(leg);
        painter.setPen(QPen(far ? Shade(kWhite, 0.85) : kWhite, 5, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(leg);
        painter.setPen(QPen(kLine, 0.8));
        painter.setBrush(far ? Shade(kWhite, 0.85) : kWhite);
        painter.drawEllipse(QRectF(paw.x() - 4, paw.y() - 1.5, 7.5, 4));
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

void Tail(QPainter& painter, double swing) {
    const QPointF root(53, 41);
    QTransform turn;
    turn.translate(root.x(), root.y());
    turn.rotate(swing);
    turn.translate(-root.x(), -root.y());
    QPainterPath tail(root);
    tail.quadTo(QPointF(60, 36), QPointF(60, 24));
    tail = turn.map(tail);
    painter.setPen(QPen(kLine, 5.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tail);
    painter.setPen(QPen(kTan, 3.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tail);
    painter.setPen(QPen(kWhite, 3.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoint(tail.currentPosition());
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
    const HopPose& pose = kHop[frame % 3];
    painter.save();
    // The shadow stays on the ground and shrinks as the dog rises.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 30, 10, 90));
    painter.drawEllipse(QPointF(33, kGround + 1), 24 - 0.8 * std::max(0.0, pose.lift), 2.6);
    Legs(painter, pose);
    painter.translate(0, -pose.lift);
    Tail(painter, pose.tailSwing);
    Body(painter);
    Head(painter, pose.earSwing);
    painter.restore();
}

}  // namespace dromly::art
