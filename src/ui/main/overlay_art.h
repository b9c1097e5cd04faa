#pragma once
// The look the overlays share with the panel's art: its face colour, read
// from the background under them, raised and sunken edges, and its lettering.

#include <QColor>
#include <QFont>
#include <QRect>

class QImage;
class QPainter;

namespace dromly {

struct OverlayColours {
    QColor face;   // the panel's own face
    QColor light;  // the lit edge
    QColor dark;   // the shaded edge
    QColor ink;    // lettering on the face, as the panel's "段階"
    QColor faint;  // the fainter lettering of "Ver1.2"
    QColor shade;  // the face darkened, to outline lettering with
};

// From the plain face of the right-hand panel in `backBuffer`, so every
// background gets overlays of its own colours.
OverlayColours ColoursOf(const QImage& backBuffer);

// `width` pixels of edge inside `rect`: `topLeft` above and left, `bottomRight` below and right.
void Edge(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight,
          int width);

// One of the game's faces at `pixels` pixels.
QFont Lettering(const QString& family, int pixels, bool bold);

// `text` centred in `box`, with a one-pixel outline for legibility on any art.
void OutlinedText(QPainter& painter, QRect box, const QString& text, const QColor& fill,
                  const QColor& outline);

}  // namespace dromly
