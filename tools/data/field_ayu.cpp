// "鮎": a clear mountain stream over a bed of pebbles, light playing on the
// water, and sweetfish holding against the current.

#include <cmath>

#include <QLinearGradient>
#include <QRadialGradient>

#include "art_kit.h"
#include "ayu_fish.h"
#include "backgrounds.h"

namespace dromly::art {

namespace {

// Painting order decides which stone lies on top, since later ones cover earlier ones. Each stone
// also takes its draws from the shared generator, so another count or an extra draw here changes
// the caustics and the fish that follow.
void Pebbles(QPainter& painter, const QRect& area, Rng& rng) {
    const QColor stones[] = {QColor(186, 164, 126), QColor(140, 132, 118), QColor(164, 124, 92),
                             QColor(204, 192, 168), QColor(112, 108, 98)};
    for (int i = 0; i < 420; ++i) {
        // Centres may lie up to 10 pixels outside the area, so stones are cut by its edge instead
        // of stopping there.
        const QPointF c(rng.Real(area.left() - 10, area.right() + 10),
                        rng.Real(area.top() - 10, area.bottom() + 10));
        const double rx = rng.Real(4, 15), ry = rx * rng.Real(0.6, 0.95);
        const QColor stone = stones[rng.Int(0, 4)];
        painter.save();
        painter.translate(c);
        // Half a turn is enough for the outline, because an ellipse looks the same after 180
        // degrees.
        painter.rotate(rng.Real(0, 180));
        QRadialGradient g(-rx * 0.3, -ry * 0.3, rx * 1.5);
        g.setColorAt(0, Mix(stone, Qt::white, 0.15));
        g.setColorAt(1, Shade(stone, 0.7));
        painter.setPen(QPen(Shade(stone, 0.5), 0.8));
        painter.setBrush(g);
        painter.drawEllipse(QPointF(0, 0), rx, ry);
        painter.restore();
    }
}

// The tint is translucent, alpha 110 at the upper left to 160 at the lower right, so the bed stays
// visible but dims that way. It has to come after the pebbles and before the light threads.
void Water(QPainter& painter, const QRect& area) {
    QLinearGradient depth(area.topLeft(), area.bottomRight());
    depth.setColorAt(0, QColor(40, 160, 150, 110));
    depth.setColorAt(0.5, QColor(24, 124, 140, 135));
    depth.setColorAt(1, QColor(16, 90, 120, 160));
    painter.fillRect(area, depth);
}

// Bright threads of light that the ripples focus on the bed.
void Caustics(QPainter& painter, const QRect& area, Rng& rng) {
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 70; ++i) {
        const double y0 = rng.Real(area.top(), area.bottom());
        const double phase = rng.Real(0, 6.28), amp = rng.Real(4, 10), wave = rng.Real(40, 90);
        QPainterPath line(QPointF(area.left(), y0));
        for (double x = area.left(); x <= area.right(); x += 6) {
            // Two waves are added: a long one with a period of 2 pi times `wave`, about 250 to 565
            // pixels, and a ripple of about 82 pixels. Together they stray at most 13 pixels from
            // y0.
            line.lineTo(x,
                        y0 + amp * std::sin(x / wave + phase) + 3 * std::sin(x / 13 + phase * 2));
        }
        painter.setPen(QPen(QColor(220, 255, 250, rng.Int(22, 50)), rng.Real(0.8, 2)));
        painter.drawPath(line);
    }
}

void Fish(QPainter& painter, Rng& rng) {
    // Heading mostly upstream (to the left), some turning.
    const struct {
        double x, y, angle, length;
    } shoal[] = {
        {150, 110, 190, 92}, {420, 80, 172, 84},  {560, 250, 200, 96}, {300, 300, 165, 88},
        {110, 400, 210, 80}, {470, 420, 178, 90}, {250, 190, 150, 70},
    };
    for (const auto& f : shoal) {
        // Drawn once per fish, outside the shadow loop, so that a fish and its shadow share the
        // same angle.
        const double angle = f.angle + rng.Real(-4, 4);
        // The sun is high and to the upper left: shadows fall down and right.
        for (const bool shadow : {true, false}) {
            painter.save();
            // Moving before turning keeps the shadow's offset at (9, 15) on the board. After the
            // rotation it would swing round with each fish.
            painter.translate(f.x + (shadow ? 9 : 0), f.y + (shadow ? 15 : 0));
            painter.rotate(angle);
            shadow ? AyuShadow(painter, f.length) : AyuFish(painter, f.length);
            painter.restore();
        }
    }
}

}  // namespace

void AyuField(QPainter& painter, const QRect& area) {
    Rng rng(3);
    // This ground colour shows wherever the scattered stones leave a gap.
    painter.fillRect(area, QColor(150, 140, 120));
    Pebbles(painter, area, rng);
    Water(painter, area);
    Caustics(painter, area, rng);
    Fish(painter, rng);
}

}  // namespace dromly::art
