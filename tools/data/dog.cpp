// The dog of the celebration, wagging its tail in a three-frame cycle.

#include "art_kit.h"
#include "celebration.h"

#include <cmath>
#include <numbers>

namespace dromly::art {

void DrawDog(QPainter& painter, int frame) {
  const double a = 2 * std::numbers::pi * frame / 3.0;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 150, 90));
  painter.drawEllipse(QRectF(12, 30 - 3 * std::sin(a), 36, 22));
  painter.drawEllipse(QRectF(38, 16 - 3 * std::sin(a), 20, 18));
  painter.setPen(QPen(QColor(200, 150, 90), 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(14, 36), QPointF(4 + 4 * std::cos(a), 22));
}

}  // namespace dromly::art
