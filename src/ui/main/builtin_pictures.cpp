/*
 * Paints two small pictures in code: the result lettering and the skip button's arrow. Each starts
 * from a pixmap made for the given ratio, is filled, and is then drawn on with the same
 * coordinates whatever the ratio. As these are QPixmaps, a QGuiApplication must exist first.
 */
#include "builtin_pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "platform/japanese_fonts.h"
#include "ui/common/pixel_ratio.h"

namespace dromly {

QFont FinishedLettering() {
    return JapaneseFont(QStringLiteral("ＭＳ 明朝"), 26, true);
}

QPixmap FinishedPicture(double ratio, const QFont& lettering) {
    QPixmap picture = PixmapAtRatio({90, 54}, ratio);
    picture.fill(QColor(255, 255, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(lettering);
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(QRect(0, 0, 90, 54), Qt::AlignCenter,
                     QCoreApplication::translate("dromly::BuiltinPictures", "終わり"));
    return picture;
}

namespace {

QPixmap Arrow(const QColor& fill, const QColor& edge, double ratio) {
    QPixmap glyph = PixmapAtRatio({16, 16}, ratio);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    // The outline stays one unit inside the 16 × 16 square, so the half of the pen that falls
    // outside the path is not cut off.
    arrow.moveTo(8, 1);
    arrow.lineTo(15, 8);
    arrow.lineTo(11, 8);
    arrow.lineTo(11, 15);
    arrow.lineTo(5, 15);
    arrow.lineTo(5, 8);
    arrow.lineTo(1, 8);
    arrow.closeSubpath();
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawPath(arrow);
    return glyph;
}

}  // namespace

QIcon SkipArrowIcon(double ratio) {
    QIcon icon;
    icon.addPixmap(Arrow(QColor(230, 0, 0), QColor(128, 0, 0), ratio), QIcon::Normal);
    // Without a disabled picture of its own, Qt would derive one from the red arrow.
    icon.addPixmap(Arrow(QColor(160, 160, 160), QColor(110, 110, 110), ratio), QIcon::Disabled);
    return icon;
}

}  // namespace dromly
