#include "board_surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "press_position.h"

namespace dromly {

BoardSurface::BoardSurface(const Picture& backBuffer, QWidget* parent)
    : QWidget(parent), backBuffer_(backBuffer) {
    // Every pixel is ours: no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& area : event->region())
        painter.drawImage(area.topLeft(), backBuffer_.image(), area);
}

void BoardSurface::mousePressEvent(QMouseEvent* event) {
    const QPoint at = PressedPixel(event->position(), devicePixelRatioF());
    Q_EMIT Pressed(at.x(), at.y());
}

void BoardSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

}  // namespace dromly
