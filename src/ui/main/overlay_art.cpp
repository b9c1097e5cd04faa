/*
 * Takes a small palette from a painted image, and draws bevelled edges and outlined lettering.
 * ColoursOf averages a patch for the face colour, derives lighter and darker shades from it, and
 * searches two label areas for the pixel that contrasts most with it. Positions are in logical
 * pixels and are scaled by the image's device pixel ratio before a pixel is read.
 */
#include "overlay_art.h"

#include <cstdlib>

#include <QImage>
#include <QPainter>

#include "platform/japanese_fonts.h"

namespace dromly {
namespace {

// A patch of the panel's face beside the score window, free of any socket.
constexpr QRect kFacePatch{649, 138, 6, 6};
// Where the panel's art letters "段階" and "Ver1.2".
constexpr QRect kStageLabel{697, 76, 40, 20};
constexpr QRect kVersionLabel{651, 470, 34, 16};

// Goes from `a` at t = 0 to `b` at t = 1, channel by channel: 100 mixed 0.55 towards black gives
// 45. Alpha is not carried over.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QPoint DevicePoint(int x, int y, qreal ratio) {
    return {qRound(x * ratio), qRound(y * ratio)};
}

int Luma(QRgb pixel) {
    return qGray(pixel);
}

// The pixel of `area` that stands out most from `face`: the lettering's own
// colour; on a background without lettering there, a colour that stands out.
QColor LetteringIn(const QImage& image, QRect area, const QColor& face) {
    constexpr int kLegible = 60;  // difference of grey level
    const qreal ratio = image.devicePixelRatio();
    // Below any real contrast, so the first valid pixel is taken; if the area lies wholly outside
    // the image it stays -1 and the mixed colour is used.
    int best = -1;
    QRgb found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint at = DevicePoint(x, y, ratio);
            if (!image.valid(at)) continue;
            const int contrast = std::abs(Luma(image.pixel(at)) - Luma(face.rgb()));
            if (contrast > best) best = contrast, found = image.pixel(at);
        }
    if (best >= kLegible) return QColor(found);
    return Luma(face.rgb()) < 128 ? Mix(face, Qt::white, 0.75) : Mix(face, Qt::black, 0.75);
}

}  // namespace

OverlayColours ColoursOf(const QImage& backBuffer) {
    const qreal ratio = backBuffer.devicePixelRatio();
    long red = 0, green = 0, blue = 0, count = 0;
    for (int y = kFacePatch.top(); y <= kFacePatch.bottom(); ++y)
        for (int x = kFacePatch.left(); x <= kFacePatch.right(); ++x) {
            const QPoint at = DevicePoint(x, y, ratio);
            if (!backBuffer.valid(at)) continue;
            const QRgb pixel = backBuffer.pixel(at);
            red += qRed(pixel), green += qGreen(pixel), blue += qBlue(pixel), ++count;
        }
    // With no pixel of the patch inside the image, a fixed brown avoids a division by zero.
    const QColor face = count ? QColor(int(red / count), int(green / count), int(blue / count))
                              : QColor(130, 96, 68);
    const QColor shade = Mix(face, Qt::black, 0.55);
    return {face,
            Mix(face, Qt::white, 0.45),
            shade,
            LetteringIn(backBuffer, kStageLabel, face),
            LetteringIn(backBuffer, kVersionLabel, face),
            Mix(face, Qt::black, 0.72)};
}

void Edge(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight,
          int width) {
    // Each pass draws a ring one pixel further in. The bottom and right lines come last, so the
    // top-right and bottom-left corners take `bottomRight`.
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(i, i, -i, -i);
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    }
}

QFont Lettering(const QString& family, int pixels, bool bold) {
    return JapaneseFont(family, pixels, bold);
}

void OutlinedText(QPainter& painter, QRect box, const QString& text, const QColor& fill,
                  const QColor& outline) {
    // Four copies, each a pixel off, form the outline; the fill must come last to cover their
    // middle. The painter's pen is left at `fill`.
    painter.setPen(outline);
    for (const QPoint shift : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        painter.drawText(box.translated(shift), Qt::AlignCenter, text);
    painter.setPen(fill);
    painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace dromly
