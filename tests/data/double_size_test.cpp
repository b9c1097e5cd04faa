// The pictures' copies of twice the resolution: the same pictures drawn
// again, finer, not the ordinary files enlarged; the pipes' water channel
// exactly where the game draws the water at that scale, device rows and
// columns 34..45.

#include <QString>

#include <gtest/gtest.h>

#include "game/data_files.h"
#include "generated_data.h"

namespace dromly::test {
namespace {

QString Doubled(std::string_view file) {
    return QString::fromStdString(DoubleSizeName(file));
}

// Each 2 × 2 square of `fine` averaged into one pixel.
QImage Averaged(const QImage& fine) {
    QImage coarse(fine.width() / 2, fine.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < coarse.height(); ++y) {
        for (int x = 0; x < coarse.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = fine.pixel(2 * x + d.x(), 2 * y + d.y());
                r += qRed(p), g += qGreen(p), b += qBlue(p);
            }
            coarse.setPixel(x, y, qRgb(r / 4, g / 4, b / 4));
        }
    }
    return coarse;
}

// Share of the 2 × 2 squares of `fine` whose pixels are not all one colour.
double ShareOfFineSquares(const QImage& fine) {
    int fineSquares = 0, squares = 0;
    for (int y = 0; y + 1 < fine.height(); y += 2) {
        for (int x = 0; x + 1 < fine.width(); x += 2) {
            const QRgb p = fine.pixel(x, y);
            fineSquares += fine.pixel(x + 1, y) != p || fine.pixel(x, y + 1) != p ||
                           fine.pixel(x + 1, y + 1) != p;
            ++squares;
        }
    }
    return static_cast<double>(fineSquares) / squares;
}

// Averaged back to the ordinary size, the copy is the same picture; yet it
// is not the ordinary file with each pixel doubled, whose 2 × 2 squares would
// all be of one colour: even the plain background's gradient is finer.
TEST(DoubleSizePictures, AreThePicturesDrawnFinerNotEnlarged) {
    for (const DataFile& file : DataFiles()) {
        if (!file.doubled) continue;
        SCOPED_TRACE(file.name);
        const QImage ordinary = LoadData(Name(file.name));
        const QImage fine = LoadData(Doubled(file.name));
        ASSERT_EQ(fine.size(), ordinary.size() * 2);
        EXPECT_LT(MeanDistance(Averaged(fine), ordinary), 24);
        EXPECT_GT(ShareOfFineSquares(fine), 0.03);
    }
}

// The empty channel's colour: the mean over its middle, as the ordinary
// sheets' tests take it.
QRgb ChannelFloor(const QImage& sheet, int piece, bool vertical) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int along = 16; along < 64; ++along) {
        for (int across = 34; across <= 45; ++across, ++n) {
            const QRgb p = vertical ? sheet.pixel(piece * 80 + across, along)
                                    : sheet.pixel(piece * 80 + along, across);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    }
    return qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

// Share of the pixels of device row (or column) `line` of a straight piece,
// along the middle of its way, that show the empty channel's floor.
double OpenShare(const QImage& sheet, int piece, int line, bool vertical, QRgb floor) {
    int open = 0, n = 0;
    for (int along = 16; along < 64; ++along, ++n) {
        const QRgb p = vertical ? sheet.pixel(piece * 80 + line, along)
                                : sheet.pixel(piece * 80 + along, line);
        open += ColourDistance(p, floor) < 48;
    }
    return static_cast<double>(open) / n;
}

// The game draws the water over positions 17..22 across a cell, device rows
// (and columns) 34..45 at twice the resolution: the channel is open on every
// one of them and closed on the two just outside it on either side.
TEST(DoubleSizePictures, ThePipesChannelLiesAtDeviceRows34To45) {
    for (const PipeSetLook& set : kPipeSetLooks) {
        for (const std::string_view file : {set.pipeSheet, set.fixedPipeSheet}) {
            SCOPED_TRACE(file);
            const QImage fine = LoadData(Doubled(file));
            for (const bool vertical : {false, true}) {
                const int piece = vertical ? 1 : 0;  // the straight ways, left-right and top-bottom
                const QRgb floor = ChannelFloor(fine, piece, vertical);
                for (int line = 32; line <= 47; ++line) {
                    const double share = OpenShare(fine, piece, line, vertical, floor);
                    if (line >= 34 && line <= 45)
                        EXPECT_GE(share, 0.95) << (vertical ? "column " : "row ") << line;
                    else
                        EXPECT_LE(share, 0.2) << (vertical ? "column " : "row ") << line;
                }
            }
        }
    }
}

}  // namespace
}  // namespace dromly::test
