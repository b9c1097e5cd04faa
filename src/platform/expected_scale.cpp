#include "expected_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QLibraryInfo>
#include <QList>
#include <QtGlobal>

#include "picture_file.h"

namespace dromly {
namespace {

constexpr double kBaseDpi = 96;

// A positive number, the whole text (spaces around it aside); 0 otherwise.
double PositiveNumber(QByteArray text) {
    text = text.trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value > 0 ? value : 0;
}

// The factor a screen is given by QT_SCREEN_SCALE_FACTORS ("2", "1;2" or
// "eDP-1=2;HDMI-1=1"): the first entry's, taken to be the screen the window
// opens on; 0 when none is given. A factor of 1 there leaves the screen to
// its own DPI, as the toolkit does; so does one below 1 from 6.8 on (6.4
// still shrinks the screen by it).
double ScreenFactor(const QByteArray& factors, const QVersionNumber& toolkit) {
    const QList<QByteArray> entries = factors.split(';');
    if (entries.isEmpty()) return 0;
    const QByteArray& first = entries.front();
    const qsizetype equals = first.indexOf('=');
    const double factor = PositiveNumber(equals < 0 ? first : first.mid(equals + 1));
    const bool belowOneIgnored = toolkit >= QVersionNumber(6, 8);
    return factor == 1 || (factor < 1 && belowOneIgnored) ? 0 : factor;
}

// The screen's factor from its DPI, rounded as the toolkit is told to; never below 1.
double DpiFactor(double dpi, const QByteArray& policy) {
    const double raw = std::max(dpi / kBaseDpi, 1.0);
    if (policy == "Round") return std::round(raw);
    if (policy == "Ceil") return std::ceil(raw);
    if (policy == "Floor") return std::floor(raw);
    if (policy == "RoundPreferFloor")
        return raw - std::floor(raw) > 0.5 ? std::ceil(raw) : std::floor(raw);
    return raw;
}

// The platform tried first, its options (after a colon) aside.
bool XFirst(const QByteArray& platform) {
    const QByteArray first = platform.split(';').front();
    return first.split(':').front().trimmed() == "xcb";
}

}  // namespace

ScaleClues ScaleCluesFromEnvironment() {
    return {qgetenv("QT_QPA_PLATFORM"),
            qgetenv("QT_ENABLE_HIGHDPI_SCALING"),
            qgetenv("QT_SCALE_FACTOR"),
            qgetenv("QT_SCREEN_SCALE_FACTORS"),
            qgetenv("QT_SCALE_FACTOR_ROUNDING_POLICY"),
            QLibraryInfo::version()};
}

double XftDpi(std::string_view resources) {
    constexpr std::string_view kKey = "Xft.dpi:\t";
    std::string_view value;
    while (!resources.empty()) {
        const std::size_t end = std::min(resources.find('\n'), resources.size());
        const std::string_view line = resources.substr(0, end);
        if (line.starts_with(kKey)) value = line.substr(kKey.size());  // the last one counts
        resources.remove_prefix(std::min(end + 1, resources.size()));
    }
    return PositiveNumber(QByteArray(value.data(), static_cast<qsizetype>(value.size())));
}

int ExpectedPictureScale(const ScaleClues& clues, const std::function<std::string()>& xResources) {
    const double overall = clues.scaleFactor.isEmpty() ? 1 : PositiveNumber(clues.scaleFactor);
    double screen = ScreenFactor(clues.screenScaleFactors, clues.toolkit);
    // A screen's factor from its DPI is never below 1: above 1 overall, the
    // X resources cannot change the scale, and are not asked.
    if (screen == 0 && overall > 1) return 2;
    if (screen == 0) {
        screen = 1;
        const bool screensOwn = clues.highDpiScaling.trimmed() != "0";
        if (screensOwn && XFirst(clues.platform) && xResources) {
            if (const double dpi = XftDpi(xResources()); dpi > 0)
                screen = DpiFactor(dpi, clues.roundingPolicy);
        }
    }
    return PictureScaleFor((overall > 0 ? overall : 1) * screen);
}

}  // namespace dromly
