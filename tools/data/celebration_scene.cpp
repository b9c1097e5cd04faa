// The celebration's stage: a circus ring under a tent, with the lettering of
// the reward.

#include "art_kit.h"
#include "board_layout.h"
#include "celebration.h"

#include <QLinearGradient>

namespace dromly::art {

QImage CelebrationScene() {
  QImage image = NewPicture(kBackdrop.width(), kBackdrop.height(), QColor(40, 20, 60));
  QPainter painter(&image);
  SmoothPainter(painter);
  QLinearGradient sky(0, 0, 0, kBackdrop.height());
  sky.setColorAt(0, QColor(40, 20, 80));
  sky.setColorAt(1, QColor(200, 80, 60));
  painter.fillRect(image.rect(), sky);
  OutlinedText(painter, QRectF(0, 10, kBackdrop.width(), 50), Lettering("IPAPGothic", 34, QFont::Bold),
               "おめでとう！", QColor(255, 220, 60), QColor(120, 20, 20), 4);
  return image;
}

}  // namespace dromly::art
