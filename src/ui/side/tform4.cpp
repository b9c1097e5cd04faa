#include "tform4.h"

#include <cstring>

#include <QCloseEvent>
#include <QHideEvent>
#include <QPainter>

#include "side_window_host.h"
#include "ui/common/side_window.h"
#include "ui/common/window_placement.h"

namespace dromly {

TForm4::TForm4(SideWindowHost& host)
    : QWidget(&host.MainWindow(), kSideWindowFlags | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      host_(host) {
    setWindowTitle(tr("３段階突破　　あんたはえらーい！！"));
    KeepOffTaskBar(*this);
    setFixedSize(382, 311);
}

// Twenty frames a second: the pixels go into the buffer kept from the last
// frame, so neither side's picture is copied anew.
void TForm4::DrawBackdrop(const QImage& backdrop) {
    if (backdrop_.size() == backdrop.size() && backdrop_.format() == backdrop.format() &&
        backdrop_.bytesPerLine() == backdrop.bytesPerLine())
        std::memcpy(backdrop_.bits(), backdrop.constBits(),
                    static_cast<std::size_t>(backdrop.sizeInBytes()));
    else
        backdrop_ = backdrop.copy();
    hasBackdrop_ = true;
    update(QRect(QPoint(0, 0), backdrop_.deviceIndependentSize().toSize()));
}

void TForm4::FormClose() {
    host_.StopCelebration();
}

void TForm4::paintEvent(QPaintEvent*) {
    if (!hasBackdrop_) return;
    QPainter painter(this);
    // Drawn 1:1 when made for this screen's ratio, else scaled once, smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          backdrop_.devicePixelRatio() != devicePixelRatioF());
    painter.drawImage(0, 0, backdrop_);
}

void TForm4::showEvent(QShowEvent* event) {
    CentreOnFirstShow(*this, placed_);
    QWidget::showEvent(event);
}

// A window hidden by the game (the close box, Start) starts bare when shown
// again; one the desktop merely minimised keeps its picture.
void TForm4::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) hasBackdrop_ = false;
    QWidget::hideEvent(event);
}

void TForm4::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

}  // namespace dromly
