// "粗目": coarse jute cloth, a basket weave of thick threads that line up
// with the cells.

#include "art_kit.h"
#include "backgrounds.h"

#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <vector>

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

// Brightness across a thread: lit in the middle, shaded where it dips.
double Across(double t) { return 0.5 + 0.5 * std::sin(std::numbers::pi * t); }

double WeavePixel(int x, int y, const std::vector<double>& warp, const std::vector<double>& weft,
                  Rng& rng) {
  const int i = x / kThread, j = y / kThread;
  const double u = (x % kThread + 0.5) / kThread, v = (y % kThread + 0.5) / kThread;
  // Pairs of threads pass over pairs: the coarse basket weave.
  const bool weftOnTop = ((i / 2) + (j / 2)) % 2 == 0;
  const double lit = weftOnTop ? Across(v) * weft[j] * (0.92 + 0.08 * Across(u))
                               : Across(u) * warp[i] * (0.92 + 0.08 * Across(v));
  return lit * rng.Real(0.9, 1.06);
}

}  // namespace

void CoarseField(QPainter& painter, const QRect& area) {
  Rng rng(5);
  const std::vector<double> warp = ThreadTones(rng, area.width() / kThread + 2);
  const std::vector<double> weft = ThreadTones(rng, area.height() / kThread + 2);
  QImage cloth(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(cloth.scanLine(y));
    for (int x = 0; x < area.width(); ++x) {
      // The board starts at (5, 6): shift the weave so threads meet cell edges.
      const double f = 0.45 + 0.62 * WeavePixel(x + kThread * 4 - 5, y + kThread * 4 - 6, warp, weft, rng);
      line[x] = Shade(kJute, f).rgb();
    }
  }
  painter.drawImage(area.topLeft(), cloth);
  QRadialGradient vignette(area.center(), area.width() * 0.65);
  vignette.setColorAt(0, QColor(255, 240, 210, 30));
  vignette.setColorAt(1, QColor(40, 20, 0, 90));
  painter.fillRect(area, vignette);
}

}  // namespace dromly::art
