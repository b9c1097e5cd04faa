#include "art_kit.h"
#include "backgrounds.h"
#include "board_layout.h"

namespace dromly::art {

namespace {

void Sunken(QPainter& painter, const QRect& rect, const PanelColours& c, const QColor& inside) {
  painter.fillRect(rect, inside);
  Bevel(painter, rect, c.dark, c.light, 2);
}

void BoardFrame(QPainter& painter, const PanelColours& c) {
  // The margin around the board belongs to no cell; a sunken edge sets it off.
  Bevel(painter, kBoard.adjusted(-2, -2, 2, 2), c.dark, c.light, 2);
  Bevel(painter, QRect(0, 0, kSurfaceWidth, kSurfaceHeight), c.light, c.dark, 1);
}

}  // namespace

void SidePanel(QPainter& painter, const PanelColours& c) {
  painter.save();
  BoardFrame(painter, c);
  Sunken(painter, kBadgePlace.adjusted(-3, -3, 3, 3), c, Shade(c.face, 0.75));
  Sunken(painter, kScoreRow.adjusted(-4, -4, 4, 4), c, QColor(16, 20, 18));
  Sunken(painter, kResultPlace.adjusted(-3, -3, 3, 3), c, Shade(c.face, 0.75));
  const QRect queue(kQueuePlaces[0].x() - 4, kQueuePlaces[0].y() - 4, kCell + 8,
                    kQueuePlaces[3].bottom() + 5 - kQueuePlaces[0].y() + 4);
  Sunken(painter, queue, c, Shade(c.face, 0.8));
  for (const QRect& place : kQueuePlaces) {
    Sunken(painter, place.adjusted(-2, -2, 2, 2), c, Shade(c.face, 0.6));
  }
  painter.restore();
}

}  // namespace dromly::art
