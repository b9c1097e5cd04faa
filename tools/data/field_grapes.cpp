// "ぶどう": a grapevine on a trellis, broad leaves and ripe purple bunches.

#include "art_kit.h"
#include "backgrounds.h"
#include "grape_vine.h"

#include <QLinearGradient>

namespace dromly::art {

namespace {

void Trellis(QPainter& painter, const QRect& area) {
  QLinearGradient warm(0, area.top(), 0, area.bottom());
  warm.setColorAt(0, QColor(244, 238, 212));
  warm.setColorAt(1, QColor(222, 230, 190));
  painter.fillRect(area, warm);
  painter.setPen(QPen(QColor(190, 160, 110, 120), 5));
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
  QPainterPath low(QPointF(-20, 380));
  low.cubicTo(140, 300, 300, 460, 460, 360);
  low.cubicTo(560, 300, 620, 420, 680, 400);
  for (const QPainterPath& vine : {stem, low}) {
    Vine(painter, vine);
    for (double t = 0.06; t < 1; t += 0.13) {
      const QPointF at = vine.pointAtPercent(t);
      GrapeLeaf(painter, at + QPointF(rng.Real(-10, 10), rng.Real(-36, -16)), rng.Real(30, 42),
                rng.Real(-30, 30), rng);
      if (rng.Real() < 0.6) {
        GrapeBunch(painter, at + QPointF(rng.Real(-6, 6), 8), rng.Real(0.85, 1.15), rng);
      } else {
        Tendril(painter, at, rng.Real(0, 360), rng);
      }
    }
  }
}

}  // namespace dromly::art
