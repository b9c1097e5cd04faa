#pragma once
// Gathers the regions a widget is given to paint, so a test sees what reaches
// the screen without forcing a repaint of its own.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

namespace dromly::test {

class PaintedRegions final : public QObject {
public:
    QRegion region;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace dromly::test
