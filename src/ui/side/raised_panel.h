#pragma once
// Drawing helpers for the side windows' built-in pictures. Rectangles are
// inclusive of their right and bottom edges, as QRect(QPoint, QPoint) gives them.

#include <QColor>
#include <QRect>

class QPainter;

namespace dromly {

inline const QColor kPanelFace{204, 204, 204};
inline const QColor kPanelShadow{153, 153, 153};

// A light-grey panel, white along its top and left edge, darker grey along
// its bottom and right edge.
void RaisedPanel(QPainter& painter, const QRect& area);

// A 1-pixel outline on the edge pixels of `area`.
void Outline(QPainter& painter, const QRect& area, const QColor& colour);

}  // namespace dromly
