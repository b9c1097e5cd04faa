/*
 * Brings side windows to the front and lets Enter click their buttons through one event filter per
 * call.
 */
#include "side_window.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace dromly {

namespace {

class EnterClicks final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled()) return false;
        // A held key clicks once; its repeats are swallowed too, so they go no further.
        if (!key->isAutoRepeat()) button->click();
        return true;
    }
};

}  // namespace

void ShowAndRaise(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void EnterPressesButtons(QWidget& window) {
    auto* filter = new EnterClicks(&window);
    // Finds just the buttons that exist now, so call this after building the controls.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        button->installEventFilter(filter);
}

}  // namespace dromly
