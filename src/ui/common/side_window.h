#pragma once
// What the game's secondary windows share: they belong to the main window
// (its transient children, so they have no task-bar entry of their own, go
// down and come back with it, and compositors keep them above it), they come
// to the front when shown, and Enter presses the focused button as Space does.

#include <QWidget>

namespace dromly {

// A dialog-type window: the toolkit names the main window as its transient
// parent only for such windows.
inline constexpr Qt::WindowFlags kSideWindowFlags = Qt::Dialog | Qt::WindowStaysOnTopHint;

// Shows `window`, or brings it to the front when it is already shown.
void ShowAndRaise(QWidget& window);

// Enter and Return on any button of `window` click it, as Space does.
void EnterPressesButtons(QWidget& window);

// Under X, asks the window manager to leave `window` off the task bar and the
// pager, each time it is shown. Elsewhere the transient parent says as much.
void KeepOffTaskBar(QWidget& window);

}  // namespace dromly
