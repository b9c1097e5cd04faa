// The seed of today's board: made of the date and the stage only, each stage
// and each day a board of its own, and the clock's generator left as it was.
#include "game/todays_board.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_host.h"
#include "game/game.h"

namespace dromly {
namespace {

using testing::FakeHost;

constexpr BoardDate kDay{2027, 1, 4};

// The board a Start deals at `stage` from `dealer`.
std::vector<std::int32_t> BoardDealt(BoardDealer& dealer, const BoardDate& date, int stage) {
    FakeHost host;
    Game game{host, dealer};
    game.SetDefaultAppearance();
    game.SetDefaults();
    game.Stage = stage;
    dealer.DealTodaysBoard(date, stage);
    game.Button1Click();
    std::vector<std::int32_t> board;
    for (int cell = 1; cell <= kCells; ++cell) board.push_back(game.Board[cell]);
    for (int i = 1; i <= 4; ++i) board.push_back(game.NextPieces[i]);
    return board;
}

TEST(TodaysBoard, EachStageAndEachDayDealsABoardOfItsOwn) {
    SeededRandom clock(99);
    BoardDealer dealer(clock);
    const std::vector<std::int32_t> first = BoardDealt(dealer, kDay, 1);
    EXPECT_EQ(BoardDealt(dealer, kDay, 1), first) << "the day's board again";
    EXPECT_NE(BoardDealt(dealer, kDay, 2), first);
    EXPECT_NE(BoardDealt(dealer, kDay, 3), BoardDealt(dealer, kDay, 2));
    EXPECT_NE(BoardDealt(dealer, {2027, 1, 5}, 1), first);
    EXPECT_NE(BoardDealt(dealer, {2028, 1, 4}, 1), first);

    SeededRandom otherClock(1234);
    BoardDealer otherDealer(otherClock);
    EXPECT_EQ(BoardDealt(otherDealer, kDay, 1), first) << "another player, the same board";
}

// Off, the clock's generator deals as if today's boards had never been played.
TEST(TodaysBoard, TheClocksGeneratorIsNotDisturbed) {
    SeededRandom clock(99), untouched(99);
    BoardDealer dealer(clock);
    EXPECT_EQ(dealer.Draw(1000), untouched.Draw(1000));
    BoardDealt(dealer, kDay, 1);
    dealer.DealOrdinary();
    EXPECT_FALSE(dealer.DealsTodaysBoard());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(dealer.Draw(1000), untouched.Draw(1000)) << i;
}

TEST(TodaysBoard, DatesAreReadAsTheCalendarHasThem) {
    const struct {
        const char* text;
        bool valid;
    } kCases[] = {
        {"2027-01-04", true},  {"2028-02-29", true},  {"0001-01-01", true},   {"9999-12-31", true},
        {"2027-02-29", false}, {"2027-13-01", false}, {"2027-00-10", false},  {"2027-04-31", false},
        {"0000-01-01", false}, {"2027-1-04", false},  {"2027-01-4", false},   {"27-01-04", false},
        {"2027/01/04", false}, {"+027-01-04", false}, {"2027-01-04 ", false}, {"", false},
        {"2027-0x-04", false}, {"20270104xx", false},
    };
    for (const auto& c : kCases) {
        const std::optional<BoardDate> date = ParseBoardDate(c.text);
        EXPECT_EQ(date.has_value(), c.valid) << c.text;
        if (date) {
            EXPECT_EQ(FormatBoardDate(*date), c.text);
        }
    }
}

}  // namespace
}  // namespace dromly
