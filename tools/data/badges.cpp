// "lev-2.bmp" and "lev-3.bmp": the stage medal, silver for stage 2 and gold
// for stage 3, with the stage's number.

#include "art_kit.h"
#include "pictures.h"

#include <QRadialGradient>

namespace dromly::art {

QImage StageBadge(int stage) {
  constexpr int kSize = 25;
  const bool gold = stage >= 3;
  const QColor metal = gold ? QColor(240, 190, 50) : QColor(196, 204, 214);
  QImage image = NewPicture(kSize, kSize, QColor(40, 40, 44));
  QPainter painter(&image);
  SmoothPainter(painter);
  QRadialGradient g(9, 8, 16);
  g.setColorAt(0, Mix(metal, Qt::white, 0.7));
  g.setColorAt(0.55, metal);
  g.setColorAt(1, Shade(metal, 0.5));
  painter.setPen(QPen(Shade(metal, 0.4), 1.2));
  painter.setBrush(g);
  painter.drawEllipse(QRectF(1, 1, kSize - 2, kSize - 2));
  OutlinedText(painter, QRectF(0, 0, kSize, kSize), Lettering("IPAPGothic", 17, QFont::Bold),
               QString::number(stage), Shade(metal, 0.35), Mix(metal, Qt::white, 0.5), 1.5);
  return image;
}

}  // namespace dromly::art
