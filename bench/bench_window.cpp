#include "bench_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QRegion>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "ui/main/board_surface.h"

namespace dromly::bench {

// Never destroyed: the windows must not outlive the application object,
// which goes first at the program's end.
BenchWindow& BenchWindow::Get() {
    static BenchWindow& window = *new BenchWindow;
    return window;
}

BenchWindow::BenchWindow() {
    form1.AttachSideWindows(&form2, &form3, &form4);
    form1.PaintBox1->installEventFilter(this);
    form4.installEventFilter(this);
    form1.show();
    // The water timer runs from creation; its one tick ends the game that never began.
    QElapsedTimer waited;
    waited.start();
    while (form1.Timer2.isActive() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    Flush();
}

BenchWindow* BenchWindow::For(benchmark::State& state) {
    BenchWindow& window = Get();
    if (window.Problems().isEmpty()) return &window;
    state.SkipWithError("some pictures could not be read");
    return nullptr;
}

void BenchWindow::Flush() {
    QCoreApplication::sendPostedEvents();
}

std::int64_t BenchWindow::TakePaintedPixels() {
    const std::int64_t straight = form1.PaintBox1->PixelsShownStraight();
    const std::int64_t pixels = paintedPixels_ + straight - shownStraight_;
    paintedPixels_ = 0;
    shownStraight_ = straight;
    return pixels;
}

void BenchWindow::StopAllTimers() {
    for (QTimer* timer : {&form1.Timer1, &form1.Timer2, &form1.Timer3, &form1.Timer4})
        timer->stop();
}

void BenchWindow::ShowExposed(QWidget& window) {
    StopAllTimers();
    window.show();
    QElapsedTimer waited;
    waited.start();
    // At least one pass: a hide not yet taken from the window system still reads as exposed.
    do QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
           waited.elapsed() < 5000);
    Flush();
}

bool BenchWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        for (const QRect& area : static_cast<QPaintEvent*>(event)->region())
            paintedPixels_ += static_cast<std::int64_t>(area.width()) * area.height();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace dromly::bench
