// "ぶどう": a grapevine on a trellis, broad leaves and ripe purple bunches.

#include <QLinearGradient>

#include "art_kit.h"
#include "backgrounds.h"
#include "grape_vine.h"

namespace dromly::art {

namespace {

void Trellis(QPainter& painter, const QRect& area) {
    QLinearGradient warm(0, area.top(), 0, area.bottom());
    warm.setColorAt(0, QColor(244, 238, 212));
    warm.setColorAt(1, QColor(222, 230, 190));
    painter.fillRect(area, warm);
    painter.setPen(QPen(QColor(190, 160, 110, 120), 5));
    // Starting at minus the height lets the diagonals cover the left side too. With a height of
    // 480, a line from d = -400 enters at the left edge and ends at x 80; starting at 0 would
    // leave that side bare.
    for (int d = -area.height(); d < area.width(); d += 80) {
        painter.drawLine(QPointF(d, area.top()), QPointF(d + area.height(), area.bottom()));
        painter.drawLine(QPointF(d + area.height(), area.top()), QPointF(d, area.bottom()));
    }
}

}  // namespace

void GrapeField(QPainter& painter, const QRect& area) {
    Rng rng(4);
    Trellis(painter, area);
    QPainterPath stem(QPointF(-20, 60));
    stem.cubicTo(160, 10, 260, 160, 420, 90);
    stem.cubicTo(520, 50, 600, 120, 680, 70);
    QPainterPath middle(QPointF(-20, 250));
    middle.cubicTo(180, 200, 330, 300, 500, 220);
    middle.cubicTo(580, 190, 630, 240, 680, 230);
    QPainterPath low(QPointF(-20, 410));
    low.cubicTo(140, 330, 300, 490, 460, 390);
    low.cubicTo(560, 330, 620, 450, 680, 430);
    // Each vine is dressed completely before the next is painted, so a later stem lies over the
    // leaves and bunches of an earlier one.
    for (const QPainterPath& vine : {stem, middle, low}) {
        Vine(painter, vine);
        bool above = true;
        // t is a fraction of the vine's length. Starting at 0.04 to 0.09 with steps of 0.12 to
        // 0.17 gives about six to eight stops.
        for (double t = 0.04 + rng.Real(0, 0.05); t < 1; t += rng.Real(0.12, 0.17)) {
            const QPointF at = vine.pointAtPercent(t);
            // Negative is upwards: leaves alternate between above and below the vine.
            const double lift = above ? rng.Real(-36, -18) : rng.Real(14, 26);
            above = !above;
            GrapeLeaf(painter, at + QPointF(rng.Real(-10, 10), lift), rng.Real(28, 38),
                      rng.Real(-40, 40), rng);
            // Each stop gets either a bunch or a tendril, painted after the leaf and so on top of
            // it.
            if (rng.Real() < 0.6) {
                GrapeBunch(painter, at + QPointF(rng.Real(-6, 6), 8), rng.Real(0.85, 1.15), rng);
            } else {
                Tendril(painter, at, rng.Real(0, 360), rng);
            }
        }
    }
}

}  // namespace dromly::art
