// The score's digits: seven-segment lamps. A score of zero or more lights
// green segments on a dark face. Below zero the display turns over, as a
// photographic negative: each digit is a lit amber plate with its segments
// standing dark on it, so the sign reads from light and dark alone, without
// telling red from green. The plate is light enough, and the segments dark
// enough, to stand 7:1 apart to every eye, red- and green-blind ones too.

#include <array>

#include <QLinearGradient>

#include "art_kit.h"
#include "pictures.h"

namespace dromly::art {

namespace {

constexpr int kGlyphWidth = 12;
constexpr int kGlyphHeight = 20;
constexpr int kGlyphs = 11;

// Segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle.
constexpr std::array<unsigned, 10> kLit = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

QPainterPath Segment(int index) {
    // A horizontal bar with pointed ends, then placed and turned.
    const auto bar = [](double x0, double x1, double y) {
        QPainterPath p;
        p.moveTo(x0, y);
        p.lineTo(x0 + 1.2, y - 1.2);
        p.lineTo(x1 - 1.2, y - 1.2);
        p.lineTo(x1, y);
        p.lineTo(x1 - 1.2, y + 1.2);
        p.lineTo(x0 + 1.2, y + 1.2);
        p.closeSubpath();
        return p;
    };
    const auto column = [](double x, double y0, double y1) {
        QPainterPath p;
        p.moveTo(x, y0);
        p.lineTo(x + 1.2, y0 + 1.2);
        p.lineTo(x + 1.2, y1 - 1.2);
        p.lineTo(x, y1);
        p.lineTo(x - 1.2, y1 - 1.2);
        p.lineTo(x - 1.2, y0 + 1.2);
        p.closeSubpath();
        return p;
    };
    constexpr double kLeft = 2.6, kRight = 9.4, kTop = 2.4, kMiddle = 10, kBottom = 17.6;
    switch (index) {
        case 0: return bar(kLeft + 0.4, kRight - 0.4, kTop);
        case 1: return column(kRight, kTop + 0.4, kMiddle - 0.4);
        case 2: return column(kRight, kMiddle + 0.4, kBottom - 0.4);
        case 3: return bar(kLeft + 0.4, kRight - 0.4, kBottom);
        case 4: return column(kLeft, kMiddle + 0.4, kBottom - 0.4);
        case 5: return column(kLeft, kTop + 0.4, kMiddle - 0.4);
        default: return bar(kLeft + 0.4, kRight - 0.4, kMiddle);
    }
}

const QColor kFace(16, 20, 18);

void Glyph(QPainter& painter, unsigned lit, const QColor& lamp) {
    const QColor unlit = Mix(kFace, lamp, 0.13);
    for (int s = 0; s < 7; ++s) {
        const bool on = (lit >> s) & 1U;
        const QPainterPath path = Segment(s);
        if (on) {
            // A soft glow first, then the lamp with a bright core.
            painter.setPen(QPen(QColor(lamp.red(), lamp.green(), lamp.blue(), 70), 2.2));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(on ? lamp : unlit);
        painter.drawPath(path);
    }
}

// The negative digit: a glowing plate filling the cell but for a thin dark
// rim, square to the pixels so that none of it is dimmed, the segments of the
// digit drawn dark on it and the others as the faintest shadows, so the
// plate itself stays whole.
void NegativeGlyph(QPainter& painter, unsigned lit, const QColor& lamp) {
    painter.fillRect(QRect(0, 0, kGlyphWidth, kGlyphHeight), Shade(lamp, 0.45));
    QLinearGradient glow(0, 0, 0, kGlyphHeight);
    glow.setColorAt(0, Mix(lamp, Qt::white, 0.06));
    glow.setColorAt(1, Shade(lamp, 0.97));
    painter.fillRect(QRect(1, 1, kGlyphWidth - 2, kGlyphHeight - 2), glow);
    const QColor ink(12, 3, 0);
    const QColor shadow = Mix(lamp, ink, 0.05);
    for (int s = 0; s < 7; ++s) {
        const bool on = (lit >> s) & 1U;
        painter.setPen(on ? QPen(ink, 0.6) : Qt::NoPen);
        painter.setBrush(on ? ink : shadow);
        painter.drawPath(Segment(s));
    }
}

}  // namespace

QImage DigitStrip(bool negative) {
    const QColor lamp = negative ? QColor(255, 185, 60) : QColor(90, 255, 120);
    QImage strip = NewPicture(kGlyphWidth * kGlyphs, kGlyphHeight, kFace);
    QPainter painter(&strip);
    SmoothPainter(painter);
    for (int d = 0; d < kGlyphs; ++d) {
        painter.save();
        painter.translate(d * kGlyphWidth, 0);
        painter.setClipRect(0, 0, kGlyphWidth, kGlyphHeight);
        const unsigned lit = d < 10 ? kLit[d] : 0U;
        if (negative) {
            NegativeGlyph(painter, lit, lamp);
        } else {
            Glyph(painter, lit, lamp);
        }
        painter.restore();
    }
    return strip;
}

}  // namespace dromly::art
