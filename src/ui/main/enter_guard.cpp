/*
 * An event filter that swallows certain key presses on the buttons it guards, timed from the last
 * GameEnded().
 */
#include "enter_guard.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace dromly {

void EnterGuard::Guard(QAbstractButton& button) {
    button.installEventFilter(this);
}

bool EnterGuard::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Before the first GameEnded() the timer is invalid and its elapsed time means
            // nothing. After it, a press at 499 ms is swallowed and one at 500 passes.
            return key->isAutoRepeat() || (ended_.isValid() && ended_.elapsed() < kQuietMs);
        default: return false;
    }
}

}  // namespace dromly
