/*
 * Adds behaviour to windows from outside, through event filters: one turns Enter on a button into
 * a click, another edits an X property of the window at its show event. Each filter is a child of
 * the window it serves and is deleted with it. The buttons are looked up once, so
 * EnterPressesButtons must run after they are made.
 */
#include "side_window.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QtGui/qguiapplication_platform.h>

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
        // The keypad's Enter carries KeypadModifier and still counts; with Shift, Ctrl or Alt the
        // key takes its usual way.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled()) return false;
        // Repeats of a held key are swallowed without a click, so one long press clicks once.
        if (!key->isAutoRepeat()) button->click();
        return true;
    }
};

// Waits for the server's reply. The 0 has the server create an unknown name, so XCB_ATOM_NONE
// comes back only when the request fails.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Adds the skip states to the window's _NET_WM_STATE before it is mapped.
// The toolkit keeps the atoms it finds there when it maps the window, and the
// window manager drops the property whenever the window is withdrawn.
void AddSkipStates(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> atoms;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        // A window without the property answers with format 0, and the list starts empty.
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            // The length is in bytes, four to an atom: 12 bytes are 3 atoms.
            atoms.assign(held, held + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t skip = Atom(connection, name);
        // States already there are not added twice.
        if (skip != XCB_ATOM_NONE && std::find(atoms.begin(), atoms.end(), skip) == atoms.end())
            atoms.push_back(skip);
    }
    // Replaces the whole list, which is why the states read above are written back with the new
    // ones.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    xcb_flush(connection);
}

class OffTaskBar final : public QObject {
public:
    explicit OffTaskBar(QWidget& window) : QObject(&window), window_(window) {}

protected:
    // The show event comes after the window is made and before it is mapped.
    bool eventFilter(QObject*, QEvent* event) override {
        // A spontaneous show comes from the window system, for a window that is already mapped.
        if (event->type() != QEvent::Show || event->spontaneous()) return false;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        // The interface is null on platforms other than X, and nothing is done there.
        if (x11 && x11->connection())
            AddSkipStates(x11->connection(), static_cast<xcb_window_t>(window_.winId()));
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void KeepOffTaskBar(QWidget& window) {
    window.installEventFilter(new OffTaskBar(window));
}

void ShowAndRaise(QWidget& window) {
    window.show();
    // For a window already visible show() changes nothing; these two calls bring it forward.
    window.raise();
    window.activateWindow();
}

void EnterPressesButtons(QWidget& window) {
    // One filter serves all the buttons, since it keeps no state and is told which one the event
    // is for.
    auto* filter = new EnterClicks(&window);
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        button->installEventFilter(filter);
}

}  // namespace dromly
