/*
 * Builds a background by painting opaque layers from the outside in.
 */
#include "appearance_picture.h"

#include <QPainter>

#include "raised_panel.h"
#include "ui/common/pixel_ratio.h"

namespace dromly {

namespace {
constexpr int kWidth = 237, kHeight = 197;
const QColor kFrameGreen{0, 153, 0};
}  // namespace

QImage AppearancePicture(double ratio) {
    QImage picture = ImageAtRatio({kWidth, kHeight}, ratio);
    QPainter painter(&picture);
    painter.fillRect(0, 0, kWidth, kHeight, kFrameGreen);
    // Both corner points belong to a QRect, so the line takes columns 5 and 230 and the face fills
    // 6 to 229 between them.
    Outline(painter, QRect(QPoint(5, 6), QPoint(230, 191)), Qt::black);
    painter.fillRect(QRect(QPoint(6, 7), QPoint(229, 190)), kPanelFace);
    RaisedPanel(painter, QRect(QPoint(10, 12), QPoint(114, 146)));
    RaisedPanel(painter, QRect(QPoint(120, 12), QPoint(224, 146)));
    return picture;
}

}  // namespace dromly
