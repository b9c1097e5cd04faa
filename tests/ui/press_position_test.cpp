// A press selects the logical pixel its device pixel shows, at any ratio.
#include "ui/main/press_position.h"

#include <QPointF>

#include <gtest/gtest.h>

#include "game/geometry.h"

namespace dromly::test {
namespace {

struct PressCase {
    double ratio;
    double logical;  // the position the toolkit reports
    int pixel;       // the board pixel it must select
};

// Around the first column's last pixel, x = 44, and the second's first, 45.
// At 1.25 device pixel 56 covers logical 44.8..45.6 and shows mostly pixel 45;
// at 1.5 device pixel 67 straddles 44.67..45.33 and its centre lies on 45.
constexpr PressCase kCases[] = {
    {1, 44.0, 44},    {1, 44.5, 44},    {1, 44.99, 44},   {1, 45.0, 45},     {1, 45.5, 45},
    {1.25, 44.0, 44}, {1.25, 44.5, 44}, {1.25, 44.8, 45}, {1.25, 44.99, 45}, {1.25, 45.0, 45},
    {1.25, 45.5, 45}, {1.25, 45.6, 46}, {1.5, 44.0, 44},  {1.5, 44.5, 44},   {1.5, 44.99, 45},
    {1.5, 45.0, 45},  {1.5, 45.5, 45},  {1.5, 46.0, 46},  {2, 44.0, 44},     {2, 44.5, 44},
    {2, 44.99, 44},   {2, 45.0, 45},    {2, 45.5, 45},
};

TEST(PressPosition, SelectsThePixelItsDevicePixelShows) {
    for (const PressCase& c : kCases) {
        EXPECT_EQ(PressedPixel(c.logical, c.ratio), c.pixel)
            << "position " << c.logical << " at ratio " << c.ratio;
    }
}

// Every device pixel, reported as the toolkit reports it (d / ratio), selects
// the logical pixel that holds its centre, however the division rounded.
TEST(PressPosition, EveryDevicePixelSelectsTheCellDrawnThere) {
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        for (int device = 0; device < 760 * 3; ++device) {
            const int pixel = PressedPixel(device / ratio, ratio);
            const double centre = device + 0.5;
            ASSERT_LE(pixel * ratio, centre) << "device " << device << " at ratio " << ratio;
            ASSERT_GT((pixel + 1) * ratio, centre) << "device " << device << " at ratio " << ratio;
        }
    }
}

// The last device pixel of the first cell's square, and the first of the next.
TEST(PressPosition, ACellOwnsItsLastDevicePixelAtDoubleSize) {
    const QPoint last = PressedPixel(QPointF(89 / 2.0, 91 / 2.0), 2);
    EXPECT_EQ(CellAtPoint(last.x(), last.y()), 1);
    const QPoint next = PressedPixel(QPointF(90 / 2.0, 92 / 2.0), 2);
    EXPECT_EQ(CellAtPoint(next.x(), next.y()), 18);
}

}  // namespace
}  // namespace dromly::test
