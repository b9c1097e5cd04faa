#pragma once
// Something the board surface shows over BackBuffer's pixels, never drawn
// into BackBuffer: the game's own picture stays as the rules left it, and an
// overlay that goes away leaves exactly that picture behind.

#include <QRect>

class QImage;
class QPainter;

namespace dromly {

class BoardOverlay {
public:
    virtual ~BoardOverlay() = default;
    virtual bool Shown() const = 0;
    // Everything Paint draws lies inside this, in the surface's own coordinates.
    virtual QRect Area() const = 0;
    // `backBuffer` is what lies underneath, for colours that match the art.
    virtual void Paint(QPainter& painter, const QImage& backBuffer) const = 0;
};

}  // namespace dromly
