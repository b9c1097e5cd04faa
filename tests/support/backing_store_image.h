#pragma once
// The pixels a window last handed to the window system: its backing store,
// read without painting anything, in device pixels.

#include <string>

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>

namespace dromly::test {

inline QImage BackingStoreImage(QWidget& window) {
    QBackingStore* store = window.backingStore();
    const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!image) return {};
    QImage copy = image->convertToFormat(QImage::Format_RGB32);
    copy.setDevicePixelRatio(1);
    return copy;
}

// The part of `surface` (its own coordinates) that no other control of its
// window lies over.
inline QRegion UncoveredPart(const QWidget& surface) {
    QRegion open(surface.geometry());
    for (const QObject* child : surface.parentWidget()->children())
        if (const auto* widget = qobject_cast<const QWidget*>(child);
            widget && widget != &surface && !widget->isWindow() && widget->isVisible())
            open -= widget->geometry();
    return open.translated(-surface.pos());
}

// The device pixels of `area` (the surface's coordinates, uncovered) at
// which the window's backing store differs from `expected`, the surface's
// own pixels at the whole device pixel ratio `ratio`; `first` names the first.
inline int DifferingInStore(QWidget& surface, const QImage& expected, const QRegion& area,
                            int ratio, std::string* first) {
    const QImage shown = BackingStoreImage(*surface.window());
    const QPoint at = surface.mapTo(surface.window(), QPoint(0, 0)) * ratio;
    int differing = 0;
    for (const QRect& logical : area& UncoveredPart(surface)) {
        const QRect rect(logical.topLeft() * ratio, logical.size() * ratio);
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (shown.pixel(at + QPoint(x, y)) != expected.pixel(x, y) && differing++ == 0)
                    *first = std::to_string(x) + "," + std::to_string(y);
    }
    return differing;
}

}  // namespace dromly::test
