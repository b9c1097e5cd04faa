#pragma once
// Where the game stands in a main window larger than the game itself: one
// that a window manager has made fullscreen (or any size it forced on it).

#include <QPoint>
#include <QSize>

namespace dromly {

// The game's client area scaled by the largest whole number that fits in
// the window (never below 1), centred in it; the rest is a plain surround.
struct StageFit {
    int scale = 1;
    QPoint origin;
    friend bool operator==(const StageFit&, const StageFit&) = default;
};

StageFit FitStage(QSize window, QSize stage);

}  // namespace dromly
