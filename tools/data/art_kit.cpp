/*
 * Supplies the seeded random numbers, the scaled canvases and the colour, text and path helpers
 * that the pictures are built from. The drawing scale is one shared variable: ScaledDrawing sets
 * and restores it, and NewPicture reads it to size the pixel buffer and marks the image with it. A
 * painter on that image then works in unscaled coordinates. CopyOf and Bounds take the scale from
 * the image instead, so they still fit after the variable has changed.
 */
#include "art_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFontMetricsF>

namespace dromly::art {

std::uint64_t Rng::Next() {
    // splitmix64: tiny, fast and the same everywhere.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    // Mixing works on the copy z only. The state itself just steps by an odd constant modulo 2^64,
    // so every seed works, zero included.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::Real() {
    // Dropping 11 bits leaves 53, as many as a double holds exactly, so the largest result is 1 -
    // 2^-53 and never 1.0.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int Rng::Int(int lo, int hi) {
    // Both ends count: Int(3, 7) takes the remainder by 5, giving 0 to 4, and returns 3 to 7. hi
    // must not be below lo, as hi == lo - 1 would divide by zero.
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
}

namespace {
int drawingScale = 1;
}

int DrawingScale() {
    return drawingScale;
}

// The old scale is saved before the body overwrites it, so nested objects unwind to the outer
// scale in turn.
ScaledDrawing::ScaledDrawing(int scale) : previous_(drawingScale) {
    drawingScale = scale;
}

ScaledDrawing::~ScaledDrawing() {
    drawingScale = previous_;
}

QImage NewPicture(int width, int height, const QColor& fill) {
    QImage image(width * drawingScale, height * drawingScale, QImage::Format_RGB32);
    image.fill(fill);
    image.setDevicePixelRatio(drawingScale);
    return image;
}

QImage CopyOf(const QImage& picture, const QRect& area) {
    const int scale = qRound(picture.devicePixelRatio());
    // QImage::copy counts raw pixels, so at scale 2 an area at (10, 5) of 20 × 8 becomes (20, 10)
    // of 40 × 16.
    QImage part = picture.copy(QRect(area.topLeft() * scale, area.size() * scale));
    part.setDevicePixelRatio(scale);
    return part;
}

QRect Bounds(const QImage& picture) {
    return QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize());
}

void SmoothPainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    // Without this clamp a t outside 0 to 1 could push a channel out of the range QColor accepts.
    t = std::clamp(t, 0.0, 1.0);
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor Shade(const QColor& c, double factor) {
    auto scale = [factor](int v) {
        // A factor above 1 can overshoot: 200 at 1.5 gives 300 and is held at 255. Alpha is passed
        // through unscaled.
        return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255);
    };
    return QColor(scale(c.red()), scale(c.green()), scale(c.blue()), c.alpha());
}

QFont Lettering(const QString& family, int pixelSize, int weight) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void Bevel(QPainter& painter, const QRect& rect, const QColor& light, const QColor& dark,
           int width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Filled pixel rows, not pen lines: a pen's line lies across its point,
    // which at a finer drawing scale would put the edge half a pixel off.
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(i, i, -i, -i);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
        // The dark strips start one pixel in, so the top right and bottom left corners stay light.
        // right() and bottom() are the last pixels inside the rectangle.
        painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), dark);
        painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), dark);
    }
    painter.restore();
}

void OutlinedText(QPainter& painter, const QRectF& box, const QFont& font, const QString& text,
                  const QBrush& fill, const QColor& rim, double rimWidth) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Centres the drawn shape itself, not the font's line box, so digits without descenders do not
    // sit too high.
    path.translate(box.center() - bounds.center());
    painter.save();
    painter.setPen(QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    // The pen straddles the outline, so the fill goes on second and covers the inner half: an
    // opaque fill leaves about 0.8 of a 1.6 rim showing.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

QPainterPath Blossom(double radius, double notch) {
    QPainterPath path;
    constexpr int kPetals = 5;
    for (int i = 0; i < kPetals; ++i) {
        // Starts straight up, as y grows downwards, and steps 72 degrees per petal.
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / kPetals;
        const double half = std::numbers::pi / kPetals;
        const QPointF base(0, 0);
        const QPointF left(radius * 0.9 * std::cos(a - half * 0.85),
                           radius * 0.9 * std::sin(a - half * 0.85));
        const QPointF right(radius * 0.9 * std::cos(a + half * 0.85),
                            radius * 0.9 * std::sin(a + half * 0.85));
        // The notch pulls the tip inside the petal's shoulders: radius 10 and notch 0.2 put it at
        // 8, while the neighbouring control points stay at 10.
        const QPointF tip(radius * (1 - notch) * std::cos(a), radius * (1 - notch) * std::sin(a));
        QPainterPath petal;
        petal.moveTo(base);
        petal.cubicTo(left * 0.4, left * 1.15, left * 1.05);
        petal.quadTo(
            QPointF(radius * std::cos(a - half * 0.35), radius * std::sin(a - half * 0.35)), tip);
        petal.quadTo(
            QPointF(radius * std::cos(a + half * 0.35), radius * std::sin(a + half * 0.35)),
            right * 1.05);
        petal.cubicTo(right * 1.15, right * 0.4, base);
        // Uniting the petals removes the lines where they overlap, so a pen follows only the outer
        // edge.
        path = path.united(petal);
    }
    return path;
}

QPainterPath Star(double outer, double inner, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // Even corners are outer and odd ones inner: 5 points give 10 corners, 36 degrees apart.
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF p(r * std::cos(a), r * std::sin(a));
        if (i == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    path.closeSubpath();
    return path;
}

}  // namespace dromly::art
