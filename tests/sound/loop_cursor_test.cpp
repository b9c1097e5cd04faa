/*
 * Checks that a loop cursor hands out its samples end to end across fills of varied sizes, and
 * that an empty one reports failure.
 */
#include "sound/loop_cursor.h"

#include <gtest/gtest.h>

namespace dromly {
namespace {

TEST(LoopCursor, RepeatsTheSamplesFromTheFirstWithNoGap) {
    const std::vector<std::uint8_t> samples = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Fills smaller than, equal to and larger than the loop, so that seams
    // fall inside and between fills.
    for (const std::size_t fill :
         {std::size_t{3}, std::size_t{10}, std::size_t{7}, std::size_t{25}, std::size_t{4096}}) {
        LoopCursor cursor(samples);
        std::vector<std::uint8_t> got;
        // The last fill may overshoot 200 bytes, so the checks below use got.size().
        while (got.size() < 200) {
            std::vector<std::uint8_t> part(fill, 0);
            ASSERT_TRUE(cursor.Fill(part));
            got.insert(got.end(), part.begin(), part.end());
        }
        for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], samples[i % samples.size()]) << "byte " << i << ", fills of " << fill;
        // Fills of 3 stop at 201 bytes, leaving the cursor at 1 in the 10-byte loop.
        EXPECT_EQ(cursor.Position(), got.size() % samples.size()) << "fills of " << fill;
    }
}

TEST(LoopCursor, WithNoSamplesGivesNothing) {
    LoopCursor cursor;
    // The non-zero filler shows that a failed Fill leaves the buffer untouched.
    std::vector<std::uint8_t> out(8, 0xAB);
    EXPECT_FALSE(cursor.Fill(out));
    EXPECT_EQ(out, std::vector<std::uint8_t>(8, 0xAB));
    EXPECT_TRUE(cursor.Empty());
}

}  // namespace
}  // namespace dromly
