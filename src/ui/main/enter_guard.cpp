/*
 * Keeps a key that was laying pieces from also clicking a button once the game is over. An
 * application-wide filter records which guarded keys are down, GameEnded copies that record, and
 * the filter on a guarded button swallows presses by that copy and by the time since the end.
 */
#include "enter_guard.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace dromly {
namespace {

bool IsGuarded(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

EnterGuard::EnterGuard(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(&keysDown_);
}

EnterGuard::~EnterGuard() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(&keysDown_);
}

void EnterGuard::Guard(QAbstractButton& button) {
    button.installEventFilter(this);
}

void EnterGuard::GameEnded() {
    ended_.start();
    // A copy, so keys pressed later join down_ alone; a release drops the key from both sets.
    heldFromGame_ = down_;
}

// A key event may be offered to several widgets in turn; noting it again changes nothing.
bool EnterGuard::KeysDown::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!IsGuarded(key->key()) || key->isAutoRepeat()) return false;
    if (type == QEvent::KeyPress) {
        guard_.down_.insert(key->key());
    } else {
        guard_.down_.erase(key->key());
        guard_.heldFromGame_.erase(key->key());
    }
    return false;
}

bool EnterGuard::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!IsGuarded(key->key())) return false;
    // Until a first game has ended the timer is invalid and elapsed() is not asked; a fresh press
    // at 999 ms is swallowed, one at 1000 ms passes.
    return key->isAutoRepeat() || heldFromGame_.contains(key->key()) ||
           (ended_.isValid() && ended_.elapsed() < kQuietMs);
}

}  // namespace dromly
