// Every pipe set on every background: a laid piece must stand out from the
// empty cells around it, whichever of the five boards it lies on.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/looks.h"
#include "generated_data.h"

namespace dromly::test {
namespace {

struct Lab {
    double l, a, b;
};

double Linear(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The mean colour of some pixels, averaged as light adds up, in CIE L*a*b*.
Lab MeanLab(const std::vector<QRgb>& pixels) {
    double r = 0, g = 0, b = 0;
    for (QRgb p : pixels) {
        r += Linear(qRed(p));
        g += Linear(qGreen(p));
        b += Linear(qBlue(p));
    }
    const double n = static_cast<double>(pixels.size());
    r /= n;
    g /= n;
    b /= n;
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const Lab& p, const Lab& q) {
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// The tile of a sheet's cells: the four 9 x 9 corners, which no pipe reaches.
Lab TileColour(const QImage& sheet) {
    std::vector<QRgb> pixels;
    for (int column = 0; column < sheet.width() / 40; ++column) {
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                if ((x < 9 || x > 30) && (y < 9 || y > 30)) {
                    pixels.push_back(sheet.pixel(40 * column + x, y));
                }
            }
        }
    }
    return MeanLab(pixels);
}

// How far the tile's colour lies from the board's cells, at the few cells
// most like it: all but the closest twentieth of the 192 cells lie further.
double NearCellsDistance(const QImage& board, const Lab& tile) {
    std::vector<double> distances;
    for (int cell = 0; cell < 192; ++cell) {
        std::vector<QRgb> pixels;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                pixels.push_back(board.pixel(5 + 40 * (cell % 16) + x, 6 + 40 * (cell / 16) + y));
            }
        }
        distances.push_back(DeltaE(tile, MeanLab(pixels)));
    }
    std::sort(distances.begin(), distances.end());
    return distances[192 / 20];
}

TEST(PiecesOnBoards, EveryPipeSetsTilesStandOutOnEveryBackground) {
    for (const BackgroundLook& background : kBackgroundLooks) {
        const QImage board = LoadData(Name(background.file));
        for (const PipeSetLook& set : kPipeSetLooks) {
            for (const std::string_view sheet : {set.pipeSheet, set.fixedPipeSheet}) {
                // A colour difference of 12 tells two flat colours apart at a glance.
                EXPECT_GE(NearCellsDistance(board, TileColour(LoadData(Name(sheet)))), 12)
                    << sheet << " on " << background.file;
            }
        }
    }
}

}  // namespace
}  // namespace dromly::test
