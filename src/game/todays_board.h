#pragma once
// Today's board: while the player has it on, every Start deals from a seed
// made of the date (and the stage, so that each stage of the day is a board
// of its own). Every player meets the same boards and the same pieces on the
// same day, whatever the order of their clicks: a game draws only at its
// Start and once for each piece laid or skipped. Off, the game's own
// generator, seeded once from the clock, deals as always and is not
// disturbed by the days' boards.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "random_source.h"

namespace dromly {

struct BoardDate {
    std::int32_t Year = 0, Month = 0, Day = 0;
    friend constexpr bool operator==(const BoardDate&, const BoardDate&) = default;
};

// A date of the calendar, "YYYY-MM-DD" with a year 1..9999, or none.
std::optional<BoardDate> ParseBoardDate(std::string_view text);
std::string FormatBoardDate(const BoardDate& date);

// The seed a Start of `stage` deals from on `date` (a date of the calendar).
std::uint64_t TodaysBoardSeed(const BoardDate& date, std::int32_t stage);

// The game's chance: `ordinary`'s, or while a day's board is dealt, a
// generator seeded for that day and stage at the Start.
class BoardDealer final : public RandomSource {
public:
    explicit BoardDealer(RandomSource& ordinary) : ordinary_(ordinary) {}

    // Before a Start: deal this game from the day's seed, or from `ordinary`.
    void DealTodaysBoard(const BoardDate& date, std::int32_t stage);
    void DealOrdinary() { dealsDay_ = false; }
    bool DealsTodaysBoard() const { return dealsDay_; }

    std::int32_t Draw(std::int32_t n) override {
        return dealsDay_ ? day_.Draw(n) : ordinary_.Draw(n);
    }

private:
    RandomSource& ordinary_;
    SeededRandom day_;
    bool dealsDay_ = false;
};

}  // namespace dromly
