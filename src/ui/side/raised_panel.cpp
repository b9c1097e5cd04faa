/*
 * Draws panels and outlines from filled strips one pixel thick, which lie inside the given area.
 */
#include "raised_panel.h"

#include <QPainter>

namespace dromly {

void RaisedPanel(QPainter& painter, const QRect& area) {
    painter.fillRect(area, kPanelFace);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), Qt::white);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), Qt::white);
    // The shadow strips start one pixel in, so the bottom left and top right corners stay white,
    // while the bottom right one is shadow.
    painter.fillRect(QRect(area.left() + 1, area.bottom(), area.width() - 1, 1), kPanelShadow);
    painter.fillRect(QRect(area.right(), area.top() + 1, 1, area.height() - 1), kPanelShadow);
}

void Outline(QPainter& painter, const QRect& area, const QColor& colour) {
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), colour);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), colour);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), colour);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), colour);
}

}  // namespace dromly
