#include "art_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFontMetricsF>

namespace dromly::art {

std::uint64_t Rng::Next() {
    // splitmix64: tiny, fast and the same everywhere.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::Real() {
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int Rng::Int(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
}

QImage NewPicture(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void SmoothPainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor Shade(const QColor& c, double factor) {
    auto scale = [factor](int v) {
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
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(i, i, -i, -i);
        painter.setPen(light);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
        painter.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
    }
    painter.restore();
}

void OutlinedText(QPainter& painter, const QRectF& box, const QFont& font, const QString& text,
                  const QBrush& fill, const QColor& rim, double rimWidth) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    painter.save();
    painter.setPen(QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

QPainterPath Blossom(double radius, double notch) {
    QPainterPath path;
    constexpr int kPetals = 5;
    for (int i = 0; i < kPetals; ++i) {
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / kPetals;
        const double half = std::numbers::pi / kPetals;
        const QPointF base(0, 0);
        const QPointF left(radius * 0.9 * std::cos(a - half * 0.85),
                           radius * 0.9 * std::sin(a - half * 0.85));
        const QPointF right(radius * 0.9 * std::cos(a + half * 0.85),
                            radius * 0.9 * std::sin(a + half * 0.85));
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
        path = path.united(petal);
    }
    return path;
}

QPainterPath Star(double outer, double inner, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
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
