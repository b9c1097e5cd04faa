// The clown of the celebration, juggling three balls in a seven-frame cycle.

#include "art_kit.h"
#include "celebration.h"

#include <cmath>
#include <numbers>

namespace dromly::art {

void DrawClown(QPainter& painter, int frame) {
  const double t = frame / 7.0;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(230, 40, 40));
  painter.drawEllipse(QRectF(10, 40, 25, 40));
  painter.setBrush(QColor(255, 220, 190));
  painter.drawEllipse(QRectF(13, 24, 19, 19));
  const QColor balls[] = {QColor(255, 230, 0), QColor(0, 160, 255), QColor(60, 200, 60)};
  for (int b = 0; b < 3; ++b) {
    const double a = 2 * std::numbers::pi * (t + b / 3.0);
    painter.setBrush(balls[b]);
    painter.drawEllipse(QPointF(22.5 + 14 * std::cos(a), 14 - 10 * std::sin(a)), 4, 4);
  }
}

}  // namespace dromly::art
