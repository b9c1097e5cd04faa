// Placeholder fields until each theme has its own picture.
#include "art_kit.h"
#include "backgrounds.h"

namespace dromly::art {

// Each field fills whatever rectangle it gets with one flat colour and sets no clip itself.
// Background passes the whole surface and limits the painting to the board.
void CoarseField(QPainter& painter, const QRect& area) { painter.fillRect(area, QColor(170, 130, 90)); }
void SakuraField(QPainter& painter, const QRect& area) { painter.fillRect(area, QColor(250, 220, 230)); }
void AyuField(QPainter& painter, const QRect& area) { painter.fillRect(area, QColor(120, 180, 190)); }
void GrapeField(QPainter& painter, const QRect& area) { painter.fillRect(area, QColor(200, 210, 160)); }
void PlainField(QPainter& painter, const QRect& area) { painter.fillRect(area, QColor(190, 200, 190)); }

}  // namespace dromly::art
