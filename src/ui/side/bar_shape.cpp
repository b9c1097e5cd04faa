/*
 * Paints a bar of adjustable length and fixed height.
 */
#include "bar_shape.h"

#include <QPainter>

namespace dromly {

namespace {
constexpr int kBarHeight = 9;
}

BarShape::BarShape(QColor fill, QWidget* parent) : QWidget(parent), fill_(fill) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, kBarHeight);
}

void BarShape::SetWidth(int width) {
    resize(width, kBarHeight);
}

void BarShape::paintEvent(QPaintEvent*) {
    if (width() <= 0) return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // A width of 10 leaves 8 by 7 pixels of fill; a width of 2 leaves none.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fill_);
}

}  // namespace dromly
