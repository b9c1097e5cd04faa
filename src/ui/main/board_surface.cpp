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
#include "game/geometry.h"
#include "press_position.h"
#include "x_window_put.h"

namespace dromly {
namespace {

// A water tick changes two rectangles, four at a stroke's end.
constexpr std::size_t kMostStraight = 8;
// Under X, the backing store's record of what it has yet to send to its
// picture on the server takes every straight copy in, and each tick's
// copies merge with it at a cost that grows with its rectangles. Only a
// repaint or an expose empties it, so along a path of bends with neither it
// grew to some 160 rectangles in 4,000 ticks: it is handed over after this
// many ticks shown straight.
constexpr int kTicksHeld = 32;
// The board's right edge: a tick's rectangles left of it are the water's,
// those right of it the score's.
constexpr int kBoardRight = kBoardLeft + kColumns * kCellSize;

// BackBuffer's pixels are opaque 32-bit ones: the same bits in each of these.
bool HoldsOpaque32(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Whether `target` (the window's backing store) and `source` (BackBuffer,
// `ratio` of its pixels to a surface pixel) both hold all of `areas`, the
// surface at `origin` in the window.
bool BothHold(const QImage& target, const QImage& source, std::span<const QRect> areas,
              QPoint origin, int ratio) {
    for (const QRect& area : areas)
        if (!source.rect().contains(QRect(area.topLeft() * ratio, area.size() * ratio)) ||
            !target.rect().contains(QRect((origin + area.topLeft()) * ratio, area.size() * ratio)))
            return false;
    return true;
}

// Copies the rectangle `from` of `source` to `to` in `target`, both opaque 32-bit.
void CopyPixels(const QImage& source, QRect from, QImage& target, QPoint to) {
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const std::size_t bytes = sizeof(QRgb) * static_cast<std::size_t>(from.width());
    for (int row = 0; row < from.height(); ++row)
        std::memcpy(bits + (to.y() + row) * stride + to.x() * sizeof(QRgb),
                    source.constScanLine(from.y() + row) + from.x() * sizeof(QRgb), bytes);
}

// The platforms whose backing store is one plain image, sent as it stands
// (on Wayland, the shared-memory buffer the compositor is handed).
bool StoreTakesStraightCopies() {
    static const bool takes = QGuiApplication::platformName() == QLatin1String("xcb") ||
                              QGuiApplication::platformName() == QLatin1String("offscreen") ||
                              QGuiApplication::platformName() == QLatin1String("wayland");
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

BoardSurface::~BoardSurface() = default;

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
    const bool possible = MayCopyStraight();
    for (const QRect& area : areas) {
        const QRect shown(area.topLeft() * scale_, area.size() * scale_);
        if (possible && count < kMostStraight && rect().contains(shown) && NothingOver(shown))
            straight[count++] = shown;
        else
            update(shown);
    }
    if (count > 0 && !CopyStraight({straight, count}))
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

// The window's own way to the X server, made once for each X window.
XWindowPut* BoardSurface::WindowPut() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const WId id = window()->windowHandle()->winId();
    if (id != putWindow_) {
        toX_ = XWindowPut::For(*window());
        putWindow_ = id;
    }
    return toX_.get();
}

// Copies `areas` (the surface's coordinates) into the backing store and
// sends them; false, with nothing sent, if the store is not a 32-bit image
// holding them all.
//
// Under X the toolkit would send them to a picture of the window it keeps on
// the server and copy them from there into the window, five requests and
// twice the server's work; they go straight into the window instead. The
// store is still told of them (beginPaint), so that the toolkit brings its
// picture on the server up to date before it next copies from there, as it
// does when part of the window comes back from under another. Every
// kTicksHeld ticks one goes the toolkit's way instead, over the water's
// rectangles since the last such tick and the score's: the toolkit sends
// them to its picture, empties its record of them and copies them into the
// window from there, as it does after a repaint.
bool BoardSurface::CopyStraight(std::span<const QRect> areas) {
    QBackingStore* store = backingStore();
    const QImage& source = backBuffer_->image();
    const int ratio = backBuffer_->scale() / scale_;  // device pixels a surface pixel
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    QRegion inWindow;
    for (const QRect& area : areas) inWindow += area.translated(origin);
    store->beginPaint(inWindow);
    QPaintDevice* device = store->paintDevice();
    QImage* target =
        device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    const bool fits = target && HoldsOpaque32(target->format()) &&
                      BothHold(*target, source, areas, origin, ratio);
    XWindowPut* toX = fits ? WindowPut() : nullptr;
    const bool handOver = toX && ++ticksHeld_ >= kTicksHeld;
    if (toX)
        for (const QRect& area : areas)
            (area.left() < kBoardRight * scale_ ? heldOnBoard_ : heldBeside_) |=
                area.translated(origin);
    if (handOver) toX = nullptr;
    if (fits) {
        for (const QRect& area : areas) {
            const QRect from(area.topLeft() * ratio, area.size() * ratio);
            const QPoint to = (origin + area.topLeft()) * ratio;
            CopyPixels(source, from, *target, to);
            if (toX) toX->Put(source, from, to);
            shownStraight_ += static_cast<std::int64_t>(area.width()) * area.height();
        }
    }
    store->endPaint();
    if (toX) {
        toX->Send();
    } else if (handOver) {
        store->flush(QRegion(heldOnBoard_) + heldBeside_, window()->windowHandle());
        heldOnBoard_ = heldBeside_ = QRect();
        ticksHeld_ = 0;
    } else if (fits) {
        store->flush(inWindow, window()->windowHandle());
    }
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
// scaled once, smoothly, within the changed region, except where each of
// its pixels can be a square of the screen's: BackBuffer held at 1 on a
// denser screen, as the toolkit always did, and held at 2 shown at a whole
// multiple of 2 (fullscreen at twice the game's size on a 200 % screen).
void BoardSurface::PaintBackBuffer(QPainter& painter, const QRegion& region) const {
    const QImage& image = backBuffer_->image();
    const int held = backBuffer_->scale();
    const double ratio = devicePixelRatioF();
    const double shownAt = ratio * scale_;
    if (shownAt == held) {
        for (const QRect& area : region)
            painter.drawImage(QRectF(area), image,
                              QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
        return;
    }
    painter.save();
    const bool wholeMultiple =
        shownAt == std::floor(shownAt) && static_cast<int>(shownAt) % held == 0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, held > 1 && !wholeMultiple);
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

// Enabled or not, with the keyboard focus or without, the board shows the
// same pixels: the toolkit's repaints of the whole board when a game begins
// and ends are left out. The X platform sends a repaint of part of the
// window (the board alone) through a buffer of its own, which it then keeps
// at that size for the rest of the run.
void BoardSurface::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) return;
    QWidget::changeEvent(event);
}

void BoardSurface::focusInEvent(QFocusEvent*) {}

void BoardSurface::focusOutEvent(QFocusEvent*) {}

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
