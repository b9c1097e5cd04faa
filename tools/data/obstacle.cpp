// "kozi1.bmp": a boulder that blocks its cell, on a patch of ground.

#include "art_kit.h"
#include "board_layout.h"
#include "pictures.h"

#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace dromly::art {

namespace {

QPainterPath RockOutline(Rng& rng) {
  QPainterPath path;
  constexpr int kCorners = 11;
  for (int i = 0; i < kCorners; ++i) {
    const double a = i * 2 * std::numbers::pi / kCorners;
    const double r = rng.Real(13.5, 16.5);
    const QPointF p(20 + r * std::cos(a), 21 + r * 0.9 * std::sin(a));
    if (i == 0) {
      path.moveTo(p);
    } else {
      path.lineTo(p);
    }
  }
  path.closeSubpath();
  return path;
}

}  // namespace

QImage ObstaclePicture() {
  QImage image = NewPicture(kCell, kCell, QColor(96, 84, 70));
  QPainter painter(&image);
  SmoothPainter(painter);
  Rng rng(99);
  for (int i = 0; i < 400; ++i) {
    painter.setPen(Shade(QColor(96, 84, 70), rng.Real(0.8, 1.2)));
    painter.drawPoint(rng.Int(0, 39), rng.Int(0, 39));
  }
  Bevel(painter, QRect(0, 0, kCell, kCell), QColor(140, 124, 104), QColor(52, 44, 36), 2);
  const QPainterPath rock = RockOutline(rng);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 90));
  painter.drawPath(rock.translated(2, 3));
  QRadialGradient g(14, 13, 22);
  g.setColorAt(0, QColor(196, 196, 188));
  g.setColorAt(0.5, QColor(128, 128, 122));
  g.setColorAt(1, QColor(62, 62, 60));
  painter.setPen(QPen(QColor(40, 40, 38), 1));
  painter.setBrush(g);
  painter.drawPath(rock);
  return image;
}

}  // namespace dromly::art
