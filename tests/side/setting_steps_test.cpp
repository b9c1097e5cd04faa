// The widths of the difficulty window's bars.
#include "ui/side/setting_steps.h"

#include <utility>

#include <gtest/gtest.h>

namespace dromly {
namespace {

// The bar is full at the lowest interval, 50, and empty at 200. Widths drop the fraction: 190 is
// 10 of 150, or 6.67 percent, and gives 6.
TEST(BarWidths, WaterSpeedBarFollowsItsTableOverEveryInterval) {
    const int widths[] = {0, 6, 13, 20, 26, 33, 40, 46, 53, 60, 66, 73, 80, 86, 93, 100};
    for (int i = 0; i < 16; ++i) {
        const int interval = 200 - 10 * i;
        EXPECT_EQ(BarWidth(interval, kWaterIntervalRange, BarFills::AtLowest), widths[i])
            << "interval " << interval;
    }
}

TEST(BarWidths, StartDelayAndAdvanceScoreBars) {
    const std::pair<int, int> delays[] = {
        {5000, 0}, {6000, 10}, {10000, 50}, {14000, 90}, {15000, 100}};
    for (const auto& [delay, width] : delays)
        EXPECT_EQ(BarWidth(delay, kStartDelayRange, BarFills::AtHighest), width)
            << "delay " << delay;
    // Here a higher score fills more of the bar, over 600 to 6000. A score of 2000 is 1400 of
    // 5400, or 25.9 percent, and must give 25, so rounding to nearest would fail.
    const std::pair<int, int> scores[] = {{600, 0},   {800, 3},   {1000, 7},  {2000, 25},
                                          {4000, 62}, {5000, 81}, {5800, 96}, {6000, 100}};
    for (const auto& [score, width] : scores)
        EXPECT_EQ(BarWidth(score, kAdvanceScoreRange, BarFills::AtHighest), width)
            << "score " << score;
}

}  // namespace
}  // namespace dromly
