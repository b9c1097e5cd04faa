/*
 * Sizes pictures in device pixels and tags them with their ratio, so that painters and labels go
 * on working in logical coordinates. A picture drawn by code comes from a callback that takes the
 * ratio; a watch on the window runs it again when a show or a screen change finds another ratio
 * than the last. A loaded picture is converted once, and its caller must ask again if the ratio
 * changes.
 */
#include "pixel_ratio.h"

#include <cmath>

#include <QEvent>
#include <QLabel>

namespace dromly {

namespace {

// Rounds up so that a fractional ratio cuts nothing off: 33 wide at 1.25 is 41.25, hence 42 device
// pixels.
QSize DeviceSize(QSize logical, double ratio) {
    return {static_cast<int>(std::ceil(logical.width() * ratio)),
            static_cast<int>(std::ceil(logical.height() * ratio))};
}

class PixelRatioWatch final : public QObject {
public:
    PixelRatioWatch(QWidget& window, std::function<void()> repaint)
        : QObject(&window),
          window_(window),
          repaint_(std::move(repaint)),
          paintedAt_(window.devicePixelRatioF()) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool mayHaveChanged =
            event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal;
        if (mayHaveChanged && window_.devicePixelRatioF() != paintedAt_) {
            // Recorded before the repaint, so an event raised inside the callback does not start
            // it again for the same ratio.
            paintedAt_ = window_.devicePixelRatioF();
            repaint_();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> repaint_;
    double paintedAt_;
};

}  // namespace

// The caller must paint every pixel: QImage leaves new ones uninitialised.
QImage ImageAtRatio(QSize logical, double ratio) {
    QImage image(DeviceSize(logical, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap PixmapAtRatio(QSize logical, double ratio) {
    QPixmap pixmap(DeviceSize(logical, ratio));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap PixmapForRatio(const QImage& picture, double ratio) {
    if (picture.isNull() || picture.devicePixelRatio() == ratio) return QPixmap::fromImage(picture);
    // The size on screen stays the same: 200 pixels at ratio 2 are 100 logical, so 150 pixels at
    // 1.5.
    const QSize logical = picture.deviceIndependentSize().toSize();
    const bool whole = picture.devicePixelRatio() == 1 && ratio == std::floor(ratio);
    QImage scaled = picture.scaled(DeviceSize(logical, ratio), Qt::IgnoreAspectRatio,
                                   whole ? Qt::FastTransformation : Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(scaled);
}

void WatchPixelRatio(QWidget& window, std::function<void()> repaint) {
    // The window becomes the watch's parent and deletes it.
    new PixelRatioWatch(window, std::move(repaint));
}

QLabel* PaintedPictureLabel(QWidget& window, QRect place, std::function<QImage(double)> paint) {
    auto* label = new QLabel(&window);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const auto show = [label, &window, paint = std::move(paint)] {
        label->setPixmap(QPixmap::fromImage(paint(window.devicePixelRatioF())));
    };
    show();
    WatchPixelRatio(window, show);
    return label;
}

}  // namespace dromly
