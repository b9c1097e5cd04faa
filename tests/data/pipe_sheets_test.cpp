// The pipe sheets as the water sees them: in every set the channel at
// positions 17..22 across is open exactly on the sides each code opens to,
// so the blue lines the game draws there run inside the pipes.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/geometry.h"
#include "game/looks.h"
#include "generated_data.h"

namespace dromly::test {
namespace {

// The sides the rules let water through for a piece or fixed pipe.
std::vector<Side> OpeningsOf(int code) {
    std::vector<Side> openings;
    for (Side side : kSides)
        if (OpensTo(code, side)) openings.push_back(side);
    return openings;
}

QImage Cell(const QImage& sheet, int column) {
    return sheet.copy(column * 40, 0, 40, 40);
}

// The channel's pixels (positions 17..22 across) from `first` to `last`
// along the way, counted from the edge at `side`.
std::vector<QRgb> Band(const QImage& cell, Side side, int first, int last) {
    std::vector<QRgb> pixels;
    for (int along = first; along <= last; ++along) {
        for (int across = 17; across <= 22; ++across) {
            switch (side) {
                case Side::Left: pixels.push_back(cell.pixel(along, across)); break;
                case Side::Right: pixels.push_back(cell.pixel(39 - along, across)); break;
                case Side::Top: pixels.push_back(cell.pixel(across, along)); break;
                case Side::Bottom: pixels.push_back(cell.pixel(across, 39 - along)); break;
            }
        }
    }
    return pixels;
}

class Channel {
public:
    // The empty channel's colour is taken from the middle of straight piece 1.
    explicit Channel(const QImage& playerSheet) {
        double r = 0, g = 0, b = 0;
        const std::vector<QRgb> band = Band(Cell(playerSheet, 0), Side::Left, 8, 31);
        for (QRgb p : band) {
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
        const double n = static_cast<double>(band.size());
        floor_ = qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
    }
    QRgb Floor() const { return floor_; }
    double OpenShare(const std::vector<QRgb>& pixels) const {
        int open = 0;
        for (QRgb p : pixels) {
            open += ColourDistance(p, floor_) < 48 ? 1 : 0;
        }
        return static_cast<double>(open) / static_cast<double>(pixels.size());
    }

private:
    QRgb floor_ = 0;
};

bool Opens(const std::vector<Side>& openings, Side side) {
    return std::find(openings.begin(), openings.end(), side) != openings.end();
}

void ExpectOpenExactlyOn(const Channel& channel, const QImage& cell,
                         const std::vector<Side>& openings, int reach) {
    for (Side side : kSides) {
        SCOPED_TRACE(testing::Message() << "side " << Number(side));
        if (Opens(openings, side)) {
            EXPECT_GE(channel.OpenShare(Band(cell, side, 0, reach)), 0.95);
        } else {
            // Just inside the tile's rim, where an opening's channel would start.
            EXPECT_LE(channel.OpenShare(Band(cell, side, 2, 7)), 0.2);
        }
    }
}

class PipeSetTest : public testing::TestWithParam<PipeSetLook> {
protected:
    QImage Pieces() const { return LoadData(Name(GetParam().pipeSheet)); }
    QImage Fixed() const { return LoadData(Name(GetParam().fixedPipeSheet)); }
    QImage Sources() const { return LoadData(Name(GetParam().sourceSheet)); }
};

TEST_P(PipeSetTest, TheEmptyChannelStandsOutFromTheBlueWater) {
    const Channel channel(Pieces());
    EXPECT_GT(ColourDistance(channel.Floor(), qRgb(0, 0, 255)), 120);
}

TEST_P(PipeSetTest, PiecesAndFixedPipesOpenTheirChannelOnTheirSidesOnly) {
    const Channel channel(Pieces());
    const QImage pieces = Pieces();
    const QImage fixed = Fixed();
    for (int code = 1; code <= 13; ++code) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        const bool isFixed = code >= 8;
        const int shape = isFixed ? code - 7 : code;
        const std::vector<Side> openings = OpeningsOf(code);
        // A straight way runs edge to edge, a bend's channel turns at the middle,
        // and in the cross the vertical pipe hides the middle of the other way.
        const int reach = shape <= 2 ? 39 : shape == 7 ? 6 : 22;
        ExpectOpenExactlyOn(channel, Cell(isFixed ? fixed : pieces, shape - 1), openings, reach);
    }
}

TEST_P(PipeSetTest, EachSourceOpensOnlyAtItsOutlet) {
    const Channel channel(Pieces());
    const QImage sources = Sources();
    for (int o = 1; o <= 4; ++o) {
        SCOPED_TRACE(testing::Message() << "orientation " << o);
        // The source's own water covers the last seven positions before the outlet.
        ExpectOpenExactlyOn(channel, Cell(sources, o - 1), {kSides[o - 1]}, 6);
    }
}

TEST_P(PipeSetTest, TheCrossCarriesTheVerticalWayOverTheHorizontalOne) {
    const Channel channel(Pieces());
    const QImage cross = Cell(Pieces(), 6);
    EXPECT_GE(channel.OpenShare(Band(cross, Side::Top, 0, 39)), 0.95);
    EXPECT_GE(channel.OpenShare(Band(cross, Side::Left, 0, 6)), 0.95);
    EXPECT_GE(channel.OpenShare(Band(cross, Side::Right, 0, 6)), 0.95);
    // Where the vertical pipe's walls cross it, the horizontal channel is hidden.
    EXPECT_LE(channel.OpenShare(Band(cross, Side::Left, 14, 16)), 0.3);
    EXPECT_LE(channel.OpenShare(Band(cross, Side::Right, 14, 16)), 0.3);
}

TEST_P(PipeSetTest, FixedPipesLookPlainlyDifferentFromThePlayersPieces) {
    const QImage pieces = Pieces();
    const QImage fixed = Fixed();
    for (int shape = 0; shape < 6; ++shape) {
        SCOPED_TRACE(testing::Message() << "shape " << shape + 1);
        EXPECT_GT(MeanDistance(Cell(pieces, shape), Cell(fixed, shape)), 35);
    }
}

std::string SetName(const testing::TestParamInfo<PipeSetLook>& info) {
    return std::string(info.param.art);
}

INSTANTIATE_TEST_SUITE_P(AllSets, PipeSetTest, testing::ValuesIn(kPipeSetLooks), SetName);

}  // namespace
}  // namespace dromly::test
