/*
 * Paints the parts of a grapevine: the stem, leaves, bunches and tendrils. The stem follows a path
 * given in the caller's coordinates, while the other parts move the painter to their own origin
 * and draw round it. Each public function saves and restores the painter, so its pen, brush and
 * transform do not leak into the next. Variation comes from the caller's generator, so the order
 * of calls affects the result.
 */
#include "grape_vine.h"

#include <cmath>
#include <numbers>

#include <QRadialGradient>

namespace dromly::art {

// Three strokes of one path, back to front: a wide translucent shadow, the bark, and a thin light
// streak moved up and left.
void Vine(QPainter& painter, const QPainterPath& stem) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 40, 26, 90), 12, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(stem.translated(3, 4));
    painter.setPen(QPen(QColor(104, 72, 44), 10, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(stem);
    painter.setPen(QPen(QColor(150, 112, 72), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(stem.translated(-1.5, -2.5));
    painter.restore();
}

namespace {

QPainterPath LeafOutline(double size) {
    QPainterPath leaf;
    // The 45 teeth get about 2.7 points each; at fewer than 90 steps they would no longer be
    // traced properly.
    constexpr int kSteps = 120;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = i * 2 * std::numbers::pi / kSteps;
        // Five lobes, a notch at the stalk and small teeth all round.
        // Grape leaves have broad, shallow lobes, not a maple's points.
        const double lobe = std::cos(5 * (a + std::numbers::pi / 2));
        // The root widens the lobes, and its sign is handled apart because a negative root is not
        // a number. The factor runs from 1.0 at a lobe's tip to 0.776 between lobes.
        const double lobes = 0.86 + 0.14 * (lobe > 0 ? std::sqrt(lobe) : -std::sqrt(-lobe) * 0.6);
        const double teeth = 1 + 0.03 * std::sin(45 * a);
        // Halves the radius at pi / 2, which points down, and fades quickly: 0.25 radians away the
        // factor is already 0.82. It is practically 1 where the outline starts and ends, so the
        // two meet.
        const double notch = 1 - 0.5 * std::exp(-std::pow((a - std::numbers::pi / 2) / 0.25, 2));
        const double r = size * lobes * teeth * notch;
        const QPointF p(r * std::cos(a), r * std::sin(a));
        if (i == 0) {
            leaf.moveTo(p);
        } else {
            leaf.lineTo(p);
        }
    }
    leaf.closeSubpath();
    return leaf;
}

void Grape(QPainter& painter, QPointF at, double r, Rng& rng) {
    const QColor skin = Mix(QColor(96, 40, 110), QColor(60, 30, 90), rng.Real());
    // The centre lies about 0.53 r up and left, so the far rim is 1.53 r away, beyond the
    // gradient's 1.4 r, and gets the full dark tone.
    QRadialGradient g(at - QPointF(r * 0.35, r * 0.4), r * 1.4);
    g.setColorAt(0, Mix(skin, Qt::white, 0.45));
    g.setColorAt(0.5, skin);
    g.setColorAt(1, Shade(skin, 0.45));
    painter.setPen(QPen(QColor(40, 16, 50), 0.7));
    painter.setBrush(g);
    painter.drawEllipse(at, r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(at - QPointF(r * 0.38, r * 0.4), r * 0.22, r * 0.16);
}

}  // namespace

void GrapeLeaf(QPainter& painter, QPointF at, double size, double turn, Rng& rng) {
    painter.save();
    painter.translate(at);
    painter.rotate(turn);
    const QPainterPath leaf = LeafOutline(size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 50, 10, 70));
    painter.drawPath(leaf.translated(3, 4));
    const QColor green = Mix(QColor(92, 150, 50), QColor(60, 120, 40), rng.Real());
    QRadialGradient g(-size * 0.3, -size * 0.3, size * 1.4);
    g.setColorAt(0, Mix(green, QColor(230, 240, 140), 0.4));
    g.setColorAt(1, Shade(green, 0.7));
    painter.setPen(QPen(Shade(green, 0.55), 1));
    painter.setBrush(g);
    painter.drawPath(leaf);
    painter.setPen(QPen(Mix(green, QColor(230, 240, 170), 0.5), 1.1));
    // The veins meet at the bottom of the notch, where LeafOutline's radius is 0.776 * 1.03 * 0.5,
    // about 0.4 of the size.
    const QPointF base(0, size * 0.4);
    for (int i = 0; i < 5; ++i) {
        // The middle vein points straight up, the others fan out in steps of 0.95 radians. Their
        // ends are measured from the leaf's centre, not from `base`.
        const double a = -std::numbers::pi / 2 + (i - 2) * 0.95;
        painter.drawLine(base, QPointF(std::cos(a), std::sin(a)) * size * 0.78);
    }
    painter.restore();
}

void GrapeBunch(QPainter& painter, QPointF at, double scale, Rng& rng) {
    painter.save();
    painter.translate(at);
    painter.scale(scale, scale);
    painter.setPen(QPen(QColor(96, 76, 40), 2));
    painter.drawLine(QPointF(0, -6), QPointF(0, 4));
    constexpr int kRows[] = {5, 6, 5, 4, 4, 3, 2, 1};
    constexpr double kR = 5.4;
    double y = 6;
    for (int count : kRows) {
        for (int i = 0; i < count; ++i) {
            // Centres each row on the stalk: five grapes use steps -2 to 2, six use -2.5 to 2.5,
            // so such rows interlock. The spacing of 9.45 is less than a grape's width of about
            // 10.8, so neighbours overlap.
            const double x = (i - (count - 1) / 2.0) * kR * 1.75 + rng.Real(-1, 1);
            Grape(painter, QPointF(x, y + rng.Real(-1, 1)), kR * rng.Real(0.9, 1.05), rng);
        }
        // Rows are 7.83 apart, also less than a grape's width, so each row partly covers the one
        // above.
        y += kR * 1.45;
    }
    painter.restore();
}

void Tendril(QPainter& painter, QPointF from, double turn, Rng& rng) {
    painter.save();
    painter.translate(from);
    painter.rotate(turn);
    QPainterPath curl(QPointF(0, 0));
    const double turns = rng.Real(2, 3);
    for (double t = 0; t <= 1; t += 0.01) {
        const double a = t * turns * 2 * std::numbers::pi;
        // The loops tighten from radius 11 to 1 as they drift right. The curl begins at x 0 + 11 -
        // 10 = 1, next to the vine, and ends near x 16.
        const double r = 10 * (1 - t) + 1;
        curl.lineTo(QPointF(t * 26 + r * std::cos(a) - 10, r * std::sin(a)));
    }
    painter.setPen(QPen(QColor(120, 150, 60), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curl);
    painter.restore();
}

}  // namespace dromly::art
