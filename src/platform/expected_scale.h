#pragma once
// The scale the game's pictures will be held at (PictureScaleFor), judged
// before the toolkit connects to the display, from what the toolkit judges
// the screen's ratio by: its own variables and, under X, the Xft.dpi of the
// X resources. A guess that costs only time when wrong: the start-up reads
// read the pictures for it while the toolkit connects, and read them again
// should the screen turn out otherwise. A compositor's own scale (Wayland)
// is known only once connected, and taken as 1 until then.

#include <functional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QVersionNumber>

namespace dromly {

struct ScaleClues {
    QByteArray platform;            // QT_QPA_PLATFORM, as chosen: the first one is tried first
    QByteArray highDpiScaling;      // QT_ENABLE_HIGHDPI_SCALING
    QByteArray scaleFactor;         // QT_SCALE_FACTOR
    QByteArray screenScaleFactors;  // QT_SCREEN_SCALE_FACTORS
    QByteArray roundingPolicy;      // QT_SCALE_FACTOR_ROUNDING_POLICY
    QVersionNumber toolkit;         // the toolkit's own, as run: its reading of them changed
};

ScaleClues ScaleCluesFromEnvironment();

// `xResources` gives the X resources' text (the root window's
// RESOURCE_MANAGER); it is asked only when the clues leave the screen's own
// factor to them.
int ExpectedPictureScale(const ScaleClues& clues, const std::function<std::string()>& xResources);

// The Xft.dpi in X resources' text as the toolkit reads it: the last line
// that begins "Xft.dpi:" and a tab; 0 when there is none or it is no number.
double XftDpi(std::string_view resources);

}  // namespace dromly
