// "さくら": cherry branches in full bloom reaching over a soft spring sky,
// petals drifting across the board.

#include <cmath>
#include <numbers>

#include <QLinearGradient>
#include <QRadialGradient>

#include "art_kit.h"
#include "backgrounds.h"

namespace dromly::art {

namespace {

const QColor kBark(78, 54, 56);
const QColor kPetal(248, 184, 204);

void Sky(QPainter& painter, const QRect& area) {
    QLinearGradient sky(0, area.top(), 0, area.bottom());
    sky.setColorAt(0, QColor(226, 236, 250));
    sky.setColorAt(0.55, QColor(250, 232, 238));
    sky.setColorAt(1, QColor(252, 222, 230));
    painter.fillRect(area, sky);
}

// Everything is drawn round the origin after the move and turn, so petals, stamens and their tips
// rotate together. `turn` is in degrees, `radius` in pixels.
void Flower(QPainter& painter, QPointF at, double radius, double turn) {
    painter.save();
    painter.translate(at);
    painter.rotate(turn);
    QRadialGradient g(0, 0, radius);
    g.setColorAt(0, QColor(255, 250, 252));
    g.setColorAt(0.45, QColor(255, 226, 236));
    g.setColorAt(1, kPetal);
    painter.setPen(QPen(QColor(226, 140, 170), 0.6));
    painter.setBrush(g);
    painter.drawPath(Blossom(radius, 0.12));
    painter.setPen(QPen(QColor(200, 70, 110), 0.7));
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * std::numbers::pi / 7;
        painter.drawLine(QPointF(0, 0), QPointF(std::cos(a), std::sin(a)) * radius * 0.35);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 214, 90));
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * std::numbers::pi / 7;
        // The dots sit just past the ends of the stamens: at radius 10 the lines end at 3.5 and
        // the dots are centred at 3.7. Both loops must use the same angles.
        painter.drawEllipse(QPointF(std::cos(a), std::sin(a)) * radius * 0.37, 0.9, 0.9);
    }
    painter.restore();
}

void Cluster(QPainter& painter, QPointF at, Rng& rng) {
    const int count = rng.Int(5, 9);
    for (int i = 0; i < count; ++i) {
        const QPointF offset(rng.Real(-19, 19), rng.Real(-15, 15));
        Flower(painter, at + offset, rng.Real(7.5, 11.5), rng.Real(0, 72));
    }
}

// A branch that tapers and forks, flowering at its tips and along its length.
void Branch(QPainter& painter, QPointF from, double angle, double length, double width, int depth,
            Rng& rng) {
    // Angles are in radians and y grows downwards, so a positive sine leads down the board: 0.3
    // runs right and slightly down, -1.05 right and steeply up.
    const QPointF dir(std::cos(angle), std::sin(angle));
    // A unit vector at right angles to the limb. It shifts only the two control points, up to 12
    // pixels sideways, so the limb still ends exactly at `to`.
    const QPointF bend(-dir.y(), dir.x());
    const QPointF to = from + dir * length;
    QPainterPath limb(from);
    limb.cubicTo(from + dir * length * 0.35 + bend * rng.Real(-12, 12),
                 from + dir * length * 0.7 + bend * rng.Real(-12, 12), to);
    painter.setPen(QPen(kBark, width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(limb);
    painter.setPen(QPen(Mix(kBark, Qt::white, 0.25), width * 0.25, Qt::SolidLine, Qt::RoundCap));
    // The light streak stays inside the limb: at width 18 it is 4.5 wide and moved 3.6 up and
    // left, about 5.1 from the middle line, where the limb reaches 9.
    painter.drawPath(limb.translated(-width * 0.2, -width * 0.2));
    // The recursion ends here. Each call paints one limb and one cluster, so depth 3 gives 1 + 2 +
    // 4 + 8 = 15 of each, eight of them at tips.
    if (depth == 0) {
        Cluster(painter, to, rng);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        // One fork goes to each side, at least 0.35 radians off the parent's direction, so the two
        // never start out closer than 0.7 radians.
        const double spread = (i == 0 ? -1 : 1) * rng.Real(0.35, 0.7);
        // Forks leave from the outer part of the limb. Width shrinks by 0.62 a level: 18, 11.2,
        // 6.9, 4.3.
        Branch(painter, limb.pointAtPercent(rng.Real(0.55, 1)), angle + spread,
               length * rng.Real(0.55, 0.75), width * 0.62, depth - 1, rng);
    }
    // Painted after the forks, so these flowers cover the limbs that pass beneath them.
    Cluster(painter, limb.pointAtPercent(0.5), rng);
}

// Blossom far away, out of focus: soft pink clouds behind the branches.
void Haze(QPainter& painter, const QRect& area, Rng& rng) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const QPointF c(rng.Real(area.left(), area.right()), rng.Real(area.top(), area.bottom()));
        const double r = rng.Real(18, 55);
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(255, 196, 214, rng.Int(40, 80)));
        // Fading to zero alpha at the full radius leaves the cloud without a visible rim.
        g.setColorAt(1, QColor(255, 196, 214, 0));
        painter.setBrush(g);
        painter.drawEllipse(c, r, r);
    }
}

void FallingPetals(QPainter& painter, const QRect& area, Rng& rng) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        painter.save();
        painter.translate(rng.Real(area.left(), area.right()), rng.Real(area.top(), area.bottom()));
        painter.rotate(rng.Real(0, 360));
        QColor petal = Mix(kPetal, Qt::white, rng.Real(0, 0.5));
        petal.setAlpha(rng.Int(150, 230));
        painter.setBrush(petal);
        const double size = rng.Real(2.5, 4.5);
        QPainterPath p;
        p.moveTo(0, -size);
        p.quadTo(size, 0, 0, size);
        // The second curve bulges less than the first, which makes the petal lopsided: at size 4
        // it reaches 2 pixels to the right but 1.2 to the left.
        p.quadTo(-size * 0.6, 0, 0, -size);
        painter.drawPath(p);
        painter.restore();
    }
}

}  // namespace

// Layers go from back to front, all drawing from one generator in turn. Reordering them, or
// changing a branch's depth, alters every random choice after it.
void SakuraField(QPainter& painter, const QRect& area) {
    Rng rng(2);
    Sky(painter, area);
    Haze(painter, area, rng);
    Branch(painter, QPointF(-10, 30), 0.3, 230, 18, 3, rng);
    Branch(painter, QPointF(660, 330), 3.45, 220, 17, 3, rng);
    Branch(painter, QPointF(90, 505), -1.05, 180, 14, 3, rng);
    Branch(painter, QPointF(560, -10), 2.0, 150, 12, 2, rng);
    FallingPetals(painter, area, rng);
}

}  // namespace dromly::art
