#include "board_surface.h"

#include <cmath>
#include <cstring>

#include <QBackingStore>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "board_overlay.h"
#include "press_position.h"

namespace dromly {
namespace {

// A water tick changes two rectangles, four at a stroke's end.
constexpr std::size_t kMostStraight = 8;

// BackBuffer's pixels are opaque 32-bit ones: the same bits in each of these.
bool HoldsOpaque32(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// The platforms whose backing store is one plain image, sent as it stands.
bool StoreTakesStraightCopies() {
    static const bool takes = QGuiApplication::platformName() == QLatin1String("xcb") ||
                              QGuiApplication::platformName() == QLatin1String("offscreen");
    return takes;
}

}  // namespace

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

// A straight copy spares each tick the toolkit's whole repaint: the update
// request and the event that carries it, the paint event, a painter set up
// for the widget. Those cost far more than the copy of a few hundred
// pixels and wake the event loop once more. What reaches the screen is the
// same: BackBuffer's pixels, where no overlay and no control lies over them.
void BoardSurface::ShowNow(std::span<const QRect> areas) {
    QRect straight[kMostStraight];
    std::size_t count = 0;
    QRegion inWindow;
    const bool possible = MayCopyStraight();
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    for (const QRect& area : areas) {
        const QRect shown(area.topLeft() * scale_, area.size() * scale_);
        if (possible && count < kMostStraight && rect().contains(shown) && NothingOver(shown)) {
            straight[count++] = shown;
            inWindow += shown.translated(origin);
        } else {
            update(shown);
        }
    }
    if (count > 0 && !CopyStraight({straight, count}, inWindow))
        for (std::size_t i = 0; i < count; ++i) update(straight[i]);
}

// Only where the surface shows BackBuffer 1:1, in a window on the screen
// whose backing store already has the window's size (after a resize the
// toolkit repaints everything anyway).
bool BoardSurface::MayCopyStraight() const {
    if (!painted_ || !StoreTakesStraightCopies() || !isVisible() || !updatesEnabled()) return false;
    const QWindow* handle = window()->windowHandle();
    const QBackingStore* store = backingStore();
    const double ratio = devicePixelRatioF();
    return handle && handle->isExposed() && store && store->size() == window()->size() &&
           ratio == std::floor(ratio) && ratio * scale_ == backBuffer_->scale() &&
           HoldsOpaque32(backBuffer_->image().format());
}

bool BoardSurface::NothingOver(QRect area) const {
    for (const BoardOverlay* overlay : overlays_) {
        const QRect over = overlay->Area();
        if (overlay->Shown() &&
            area.intersects(QRect(over.topLeft() * scale_, over.size() * scale_)))
            return false;
    }
    const auto covers = [](const QObject* child, const QRect& place) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        return widget && !widget->isWindow() && widget->isVisible() &&
               widget->geometry().intersects(place);
    };
    for (const QObject* child : children())
        if (covers(child, area)) return false;
    // The buttons and the result picture lie over the surface, as siblings.
    if (const QWidget* parent = parentWidget()) {
        const QRect inParent = area.translated(pos());
        for (const QObject* sibling : parent->children())
            if (sibling != this && covers(sibling, inParent)) return false;
    }
    return true;
}

// Copies `areas` (the surface's coordinates, `inWindow` the same in the
// window's) into the backing store and sends them; false, with nothing
// sent, if the store is not a 32-bit image holding them all.
bool BoardSurface::CopyStraight(std::span<const QRect> areas, const QRegion& inWindow) {
    QBackingStore* store = backingStore();
    const QImage& source = backBuffer_->image();
    const int ratio = backBuffer_->scale() / scale_;  // device pixels a surface pixel
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    store->beginPaint(inWindow);
    QPaintDevice* device = store->paintDevice();
    QImage* target =
        device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    bool fits = target && HoldsOpaque32(target->format());
    for (std::size_t i = 0; fits && i < areas.size(); ++i)
        fits = source.rect().contains(QRect(areas[i].topLeft() * ratio, areas[i].size() * ratio)) &&
               target->rect().contains(
                   QRect((origin + areas[i].topLeft()) * ratio, areas[i].size() * ratio));
    if (fits) {
        uchar* bits = target->bits();
        const qsizetype stride = target->bytesPerLine();
        for (const QRect& area : areas) {
            const QPoint from = area.topLeft() * ratio;
            const QPoint to = (origin + area.topLeft()) * ratio;
            const std::size_t bytes = sizeof(QRgb) * static_cast<std::size_t>(area.width() * ratio);
            for (int row = 0; row < area.height() * ratio; ++row)
                std::memcpy(bits + (to.y() + row) * stride + to.x() * sizeof(QRgb),
                            source.constScanLine(from.y() + row) + from.x() * sizeof(QRgb), bytes);
            shownStraight_ += static_cast<std::int64_t>(area.width()) * area.height();
        }
    }
    store->endPaint();
    if (fits) store->flush(inWindow, window()->windowHandle());
    return fits;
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
