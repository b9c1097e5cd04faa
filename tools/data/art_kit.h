#pragma once
// Small drawing helpers shared by every picture of the data generator.

#include <cstdint>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace dromly::art {

// A seeded generator, so that every picture comes out the same on every run.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // Uniform in [0, 1).
    double Real();
    // Uniform in [lo, hi).
    double Real(double lo, double hi) { return lo + (hi - lo) * Real(); }
    // Uniform integer in [lo, hi].
    int Int(int lo, int hi);

private:
    std::uint64_t state_;
};

// Every picture is drawn in the game's own pixels, at a drawing scale: 1 for
// the files the game reads by name, 2 for their copies of twice the
// resolution. A picture at scale 2 holds 2 × 2 pixels for each of the game's
// and paints at that resolution through the same drawing code.
int DrawingScale();

// Sets the drawing scale for its lifetime.
class ScaledDrawing {
public:
    explicit ScaledDrawing(int scale);
    ~ScaledDrawing();
    ScaledDrawing(const ScaledDrawing&) = delete;
    ScaledDrawing& operator=(const ScaledDrawing&) = delete;

private:
    int previous_;
};

// An opaque picture (saved as a 24-bit BMP) filled with one colour, `width`
// × `height` of the game's pixels at the drawing scale.
QImage NewPicture(int width, int height, const QColor& fill);

// The part `area` (in the game's pixels) of a picture drawn at any scale.
QImage CopyOf(const QImage& picture, const QRect& area);

// The whole of a picture in the game's pixels.
QRect Bounds(const QImage& picture);

// A painter with antialiasing on, as every picture here wants.
void SmoothPainter(QPainter& painter);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Shade(const QColor& c, double factor);

// One of the IPA fonts by family name, at a pixel size.
QFont Lettering(const QString& family, int pixelSize, int weight = QFont::Normal);

// A raised (or, with the colours swapped, sunken) edge of `width` pixels.
void Bevel(QPainter& painter, const QRect& rect, const QColor& light, const QColor& dark,
           int width = 1);

// Text as a filled outline with a rim around it, centred in `box`.
void OutlinedText(QPainter& painter, const QRectF& box, const QFont& font, const QString& text,
                  const QBrush& fill, const QColor& rim, double rimWidth);

// The outline of a five-petalled flower or a star, centred on the origin.
QPainterPath Blossom(double radius, double notch);
QPainterPath Star(double outer, double inner, int points);

}  // namespace dromly::art
