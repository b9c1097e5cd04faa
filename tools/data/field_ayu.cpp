// "鮎": a clear mountain stream over a bed of pebbles, light playing on the
// water, and sweetfish holding against the current.

#include "art_kit.h"
#include "ayu_fish.h"
#include "backgrounds.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace dromly::art {

namespace {

void Pebbles(QPainter& painter, const QRect& area, Rng& rng) {
  const QColor stones[] = {QColor(176, 160, 130), QColor(130, 128, 120), QColor(150, 120, 96),
                           QColor(190, 184, 170), QColor(104, 106, 100)};
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 420; ++i) {
    const QPointF c(rng.Real(area.left() - 10, area.right() + 10), rng.Real(area.top() - 10, area.bottom() + 10));
    const double rx = rng.Real(4, 15), ry = rx * rng.Real(0.6, 0.95);
    const QColor stone = stones[rng.Int(0, 4)];
    painter.save();
    painter.translate(c);
    painter.rotate(rng.Real(0, 180));
    QRadialGradient g(-rx * 0.3, -ry * 0.3, rx * 1.3);
    g.setColorAt(0, Mix(stone, Qt::white, 0.35));
    g.setColorAt(1, Shade(stone, 0.6));
    painter.setBrush(g);
    painter.drawEllipse(QPointF(0, 0), rx, ry);
    painter.restore();
  }
}

void Water(QPainter& painter, const QRect& area) {
  QLinearGradient depth(area.topLeft(), area.bottomRight());
  depth.setColorAt(0, QColor(40, 150, 150, 170));
  depth.setColorAt(0.5, QColor(30, 120, 140, 190));
  depth.setColorAt(1, QColor(24, 96, 120, 200));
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
      line.lineTo(x, y0 + amp * std::sin(x / wave + phase) + 3 * std::sin(x / 13 + phase * 2));
    }
    painter.setPen(QPen(QColor(220, 255, 250, rng.Int(22, 50)), rng.Real(0.8, 2)));
    painter.drawPath(line);
  }
}

void Fish(QPainter& painter, Rng& rng) {
  // Heading mostly upstream (to the left), some turning.
  const struct { double x, y, angle, length; } shoal[] = {
      {150, 110, 190, 92}, {420, 80, 172, 84},  {560, 250, 200, 96}, {300, 300, 165, 88},
      {110, 400, 210, 80}, {470, 420, 178, 90}, {250, 190, 150, 70},
  };
  for (const auto& f : shoal) {
    painter.save();
    painter.translate(f.x, f.y);
    painter.rotate(f.angle + rng.Real(-4, 4));
    AyuFish(painter, f.length);
    painter.restore();
  }
}

}  // namespace

void AyuField(QPainter& painter, const QRect& area) {
  Rng rng(3);
  painter.fillRect(area, QColor(150, 140, 120));
  Pebbles(painter, area, rng);
  Water(painter, area);
  Caustics(painter, area, rng);
  Fish(painter, rng);
}

}  // namespace dromly::art
