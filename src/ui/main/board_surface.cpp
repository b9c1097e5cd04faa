#include "board_surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "board_overlay.h"
#include "press_position.h"

namespace dromly {

BoardSurface::BoardSurface(const Picture& backBuffer, QWidget* parent)
    : QWidget(parent), backBuffer_(&backBuffer) {
    // Every pixel is ours: no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Focus by a click or by the window, never by Tab from the idle buttons.
    setFocusPolicy(Qt::ClickFocus);
}

void BoardSurface::AddOverlay(const BoardOverlay* overlay) {
    overlays_.push_back(overlay);
}

void BoardSurface::ShowChanged(QRect area) {
    update(QRect(area.topLeft() * scale_, area.size() * scale_));
}

void BoardSurface::ShowAtScale(int scale, const Picture& backBuffer) {
    scale_ = scale;
    backBuffer_ = &backBuffer;
    update();
}

// When BackBuffer is held at the density the board shows at (the screen's
// ratio times the board's own scale) each changed rectangle is copied 1:1.
// At any other density (1.25, 1.5, 3 …) the whole finished surface is
// scaled once, smoothly, within the changed region; BackBuffer held at 1 on
// a denser screen is doubled pixel for pixel, as the toolkit always did.
void BoardSurface::PaintBackBuffer(QPainter& painter, const QRegion& region) const {
    const QImage& image = backBuffer_->image();
    const int held = backBuffer_->scale();
    const double ratio = devicePixelRatioF();
    if (ratio * scale_ == held) {
        for (const QRect& area : region)
            painter.drawImage(QRectF(area), image,
                              QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, held > 1);
    painter.setClipRegion(region);
    painter.drawImage(QRectF(0, 0, backBuffer_->width() * scale_, backBuffer_->height() * scale_),
                      image);
    painter.restore();
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    PaintBackBuffer(painter, event->region());
    // The overlays draw in the game's own pixels.
    for (const BoardOverlay* overlay : overlays_) {
        const QRect area = overlay->Area();
        if (!overlay->Shown() ||
            !event->region().intersects(QRect(area.topLeft() * scale_, area.size() * scale_)))
            continue;
        painter.save();
        painter.setClipRegion(event->region());
        painter.scale(scale_, scale_);
        overlay->Paint(painter, backBuffer_->image());
        painter.restore();
    }
    if (!painted_) {
        painted_ = true;
        Q_EMIT FirstPainted();
    }
}

// The toolkit rounds the position it gives the widget to whole logical
// pixels; the position within the window keeps the device pixel's fraction.
void BoardSurface::mousePressEvent(QMouseEvent* event) {
    const QPointF inWindow = event->scenePosition();
    const QPointF here = inWindow - QPointF(mapTo(window(), QPoint(0, 0)));
    const QPoint at = PressedPixel(here / scale_, devicePixelRatioF() * scale_);
    Q_EMIT Pressed(at.x(), at.y());
}

void BoardSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

// Tab and Backtab stay on the board, so Space never reaches a button by accident.
bool BoardSurface::focusNextPrevChild(bool next) {
    if (isEnabled()) return true;
    return QWidget::focusNextPrevChild(next);
}

}  // namespace dromly
