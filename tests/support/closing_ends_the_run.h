#pragma once
// Closing the main window ends the program: the event loop returns.

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace dromly::test {

// Runs the event loop, closing `window` once it runs; true when the loop then
// returned 0 within 5 s. The deadline goes with the call, so no later loop
// meets it.
inline bool ClosingEndsTheRun(QWidget& window) {
    bool closedInTime = true;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&closedInTime] {
        closedInTime = false;
        QApplication::exit(1);
    });
    deadline.start(5000);
    QTimer::singleShot(50, &window, &QWidget::close);
    return QApplication::exec() == 0 && closedInTime;
}

}  // namespace dromly::test
