// The clown of the celebration: juggling three balls in a cascade. The hands
// take turns: each catches a ball on its outside, scoops it down and in, and
// throws it up across to the other hand. Seven frames span two throws, one
// from each hand, after which the three like balls stand where they stood,
// so frame 6 runs back into frame 0 without a jump.

#include <cmath>
#include <numbers>
#include <vector>

#include <QLinearGradient>
#include <QRadialGradient>

#include "art_kit.h"
#include "celebration.h"

namespace dromly::art {

namespace {

constexpr int kFrames = 7;
// Times are counted in throws: the right hand throws at 0, 2, 4 ..., the
// left at 1, 3, 5 ...; the seven frames span two of them.
constexpr double kThrowsPerCycle = 2;
// Each ball is thrown again three throws later (three balls, two hands):
// it flies for kFlight and rests in a hand for kDwell.
constexpr double kDwell = 1.2;
constexpr double kFlight = 3 - kDwell;
constexpr double kApex = 5;  // the height the balls rise to

struct Hand {
    QPointF catchAt;  // on the outside, where a ball comes down
    QPointF throwAt;  // further in and lower, where it leaves
    QPointF shoulder;
    QPointF elbow;  // by the body's side, the forearm coming forward from it
};

// 0 the clown's right hand (on the left of the picture), 1 its left hand.
Hand HandOf(int side, double sway) {
    const double mirror = side == 0 ? 1 : -1;
    const auto at = [mirror](double x, double y) { return QPointF(22.5 - mirror * x, y); };
    return {at(18, 53), at(9, 59), at(9, 45) + QPointF(sway, 0), at(13.5, 58) + QPointF(sway, 0)};
}

// The hand that makes throw number n.
int Thrower(long n) {
    return static_cast<int>(((n % 2) + 2) % 2);
}

// Where a hand is at `time`: scooping a ball from catch to throw, or, with
// its hands empty, swinging back up and out to the next catch.
QPointF HandAt(int side, double time) {
    const Hand hand = HandOf(side, 0);
    const double last = std::floor((time - side) / 2) * 2 + side;  // its last throw
    const double since = time - last;
    constexpr double kEmpty = 2 - kDwell;
    if (since < kEmpty) {
        const double v = since / kEmpty;
        return hand.throwAt + (hand.catchAt - hand.throwAt) * v -
               QPointF(0, 5 * std::sin(std::numbers::pi * v));
    }
    const double u = (since - kEmpty) / kDwell;
    return hand.catchAt + (hand.throwAt - hand.catchAt) * u +
           QPointF(0, 3 * std::sin(std::numbers::pi * u));
}

// The three balls at `time`: the ones thrown at the last three throws, each
// in flight to the other hand or already resting in it.
std::vector<QPointF> BallsAt(double time) {
    std::vector<QPointF> balls;
    const long now = static_cast<long>(std::floor(time));
    for (long n = now - 2; n <= now; ++n) {
        const double age = time - static_cast<double>(n);
        const int from = Thrower(n);
        const int to = 1 - from;
        if (age < kFlight) {
            const QPointF start = HandOf(from, 0).throwAt;
            const QPointF end = HandOf(to, 0).catchAt;
            const double u = age / kFlight;
            const double rise = (start.y() + end.y()) / 2 - kApex;
            balls.push_back(start + (end - start) * u - QPointF(0, 4 * rise * u * (1 - u)));
        } else {
            balls.push_back(HandAt(to, time) - QPointF(0, 3));
        }
    }
    return balls;
}

struct Pose {
    double time;  // in throws
    double sway;  // sideways lean of the body towards the throwing hand, pixels
    double bob;   // the body dips a little at every throw
};

Pose PoseAt(int frame) {
    // A quarter frame late, so that the two throws fall at like moments
    // between frames and every step moves about as much.
    const double time = kThrowsPerCycle * (frame + 0.25) / kFrames;
    return {time, 1.2 * std::cos(std::numbers::pi * time),
            0.8 * std::cos(2 * std::numbers::pi * time)};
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

// The upper arm hangs by the body's side; the forearm points at the viewer,
// so the hand circles in front of the elbow, which follows it a little.
void Arms(QPainter& painter, const Pose& p) {
    for (int side = 0; side < 2; ++side) {
        const Hand rest = HandOf(side, p.sway);
        const QPointF shoulder = rest.shoulder + QPointF(0, p.bob);
        const QPointF hand = HandAt(side, p.time);
        const QPointF middle = (rest.catchAt + rest.throwAt) / 2;
        const QPointF elbow = rest.elbow + (hand - middle) * 0.35 + QPointF(0, p.bob);
        QPainterPath arm(shoulder);
        arm.lineTo(elbow);
        arm.lineTo(hand);
        const QColor sleeve = side == 0 ? QColor(255, 206, 40) : QColor(60, 140, 230);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(40, 20, 20), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(arm);
        painter.setPen(QPen(sleeve, 4.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(arm);
        painter.setPen(QPen(QColor(40, 20, 20), 0.7));
        painter.setBrush(Qt::white);
        painter.drawEllipse(hand, 2.9, 2.9);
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

// Three like balls, so that after two throws the picture repeats exactly.
void Balls(QPainter& painter, double time) {
    const QColor ball(70, 226, 110);  // green, to stand out on the red tent
    for (const QPointF& at : BallsAt(time)) {
        QRadialGradient g(at - QPointF(1, 1), 4);
        g.setColorAt(0, Mix(ball, Qt::white, 0.65));
        g.setColorAt(1, Shade(ball, 0.7));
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
    painter.save();
    painter.translate(0, pose.bob);
    Costume(painter, pose.sway);
    Collar(painter, pose.sway);
    Head(painter, pose.sway);
    painter.restore();
    Arms(painter, pose);
    Balls(painter, pose.time);
    painter.restore();
}

}  // namespace dromly::art
