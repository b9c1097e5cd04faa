// "無地": plain, a calm even colour with only the faintest light falling on it.

#include <QRadialGradient>

#include "art_kit.h"
#include "backgrounds.h"

namespace dromly::art {

void PlainField(QPainter& painter, const QRect& area) {
    const QColor sage(150, 170, 150);
    QRadialGradient light(area.center() - QPoint(120, 100), area.width() * 0.8);
    light.setColorAt(0, Mix(sage, Qt::white, 0.12));
    light.setColorAt(1, Shade(sage, 0.86));
    painter.fillRect(area, light);
}

}  // namespace dromly::art
