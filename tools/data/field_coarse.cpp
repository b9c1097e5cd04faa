// "粗目": coarse jute cloth, a basket weave of thick threads that line up
// with the cells.

#include <cmath>
#include <numbers>
#include <vector>

#include <QRadialGradient>

#include "art_kit.h"
#include "backgrounds.h"

namespace dromly::art {

namespace {

constexpr int kThread = 5;  // pixels; eight threads to a cell
const QColor kJute(184, 146, 98);

// Every thread gets its own tone, as real yarn varies.
std::vector<double> ThreadTones(Rng& rng, int count) {
    std::vector<double> tones(count);
    for (double& t : tones) t = rng.Real(0.86, 1.1);
    return tones;
}

// Brightness across a thread: lit along its crown, shaded at its sides.
double Crown(double t) {
    return 0.45 + 0.55 * std::sin(std::numbers::pi * t);
}

// A plain weave: each thread passes over one crossing and under the next.
// A thread fills four of its five pixels; where neither covers, the cloth
// shows a small dark hole, as coarse jute does. (x, y) is a pixel in the
// game's units, fractional where the cloth is woven at a finer scale.
double WeavePixel(double x, double y, const std::vector<double>& warp,
                  const std::vector<double>& weft, Rng& rng) {
    const int i = static_cast<int>(std::floor(x / kThread));
    const int j = static_cast<int>(std::floor(y / kThread));
    const double a = x - i * kThread, b = y - j * kThread;
    const bool onWeft = b < kThread - 1, onWarp = a < kThread - 1;
    const bool weftOver = (i + j) % 2 == 0;
    const double fibre = rng.Real(0.86, 1.08);
    // Along a thread, the crossing it rides over lifts it into the light.
    const auto weftLit = [&] {
        return Crown((b + 0.5) / (kThread - 1)) * (0.8 + 0.2 * Crown((a + 0.5) / kThread)) *
               weft[j];
    };
    const auto warpLit = [&] {
        return Crown((a + 0.5) / (kThread - 1)) * (0.8 + 0.2 * Crown((b + 0.5) / kThread)) *
               warp[i];
    };
    if (onWeft && (weftOver || !onWarp)) return weftLit() * fibre * (weftOver ? 1 : 0.72);
    if (onWarp) return warpLit() * fibre * (weftOver ? 0.72 : 1);
    return 0.18 * fibre;
}

// The weave is shifted so threads meet the cell edges that start at (5, 6).
constexpr int kShiftX = kThread * 4 - 5, kShiftY = kThread * 4 - 6;

// The tones of `drawn` threads, then plain ones up to the last thread that
// `length` pixels reach. Only the drawn ones take chance, so the weave's
// chance stays as it always was; the threads past them lie under the edges
// that the board's clip leaves out.
std::vector<double> Threads(Rng& rng, int drawn, int length, int shift) {
    std::vector<double> tones = ThreadTones(rng, drawn);
    const auto reached = static_cast<std::size_t>((length - 1 + shift) / kThread + 1);
    if (tones.size() < reached) tones.resize(reached, 1.0);
    return tones;
}

}  // namespace

void CoarseField(QPainter& painter, const QRect& area) {
    Rng rng(5);
    const std::vector<double> warp =
        Threads(rng, area.width() / kThread + 2, area.width(), kShiftX);
    const std::vector<double> weft =
        Threads(rng, area.height() / kThread + 2, area.height(), kShiftY);
    // One weave pixel for each pixel held: at scale 2, each is the centre of
    // a quarter of the game's pixel.
    const int scale = DrawingScale();
    QImage cloth(area.size() * scale, QImage::Format_RGB32);
    cloth.setDevicePixelRatio(scale);
    for (int row = 0; row < cloth.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(cloth.scanLine(row));
        const double y = (row + 0.5) / scale - 0.5;
        for (int column = 0; column < cloth.width(); ++column) {
            const double x = (column + 0.5) / scale - 0.5;
            const double f = 0.45 + 0.62 * WeavePixel(x + kShiftX, y + kShiftY, warp, weft, rng);
            line[column] = Shade(kJute, f).rgb();
        }
    }
    painter.drawImage(area.topLeft(), cloth);
    QRadialGradient vignette(area.center(), area.width() * 0.65);
    vignette.setColorAt(0, QColor(255, 240, 210, 30));
    vignette.setColorAt(1, QColor(40, 20, 0, 90));
    painter.fillRect(area, vignette);
}

}  // namespace dromly::art
