/*
 * Turns a date and a stage into a repeatable seed for the dealer. Text becomes a BoardDate only if
 * the calendar has that day; its day number and the stage are then packed into one number and
 * mixed. DealTodaysBoard must run before a Start's first draw, since it restarts the day's
 * sequence.
 */
#include "todays_board.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace dromly {
namespace {

std::optional<std::int32_t> Digits(std::string_view text) {
    std::int32_t value = 0;
    // from_chars would accept a leading minus, so "-5" has to be turned away here; empty text
    // passes this loop and fails below.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Spreads neighbouring days' numbers over the whole range of seeds.
std::uint64_t Mix(std::uint64_t x) {
    // Each step can be undone modulo 2^64, so different inputs never share a result.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

std::optional<BoardDate> ParseBoardDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    // The calendar check below accepts year 0, so it is refused here.
    if (!year || !month || !day || *year < 1) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok()) return std::nullopt;
    return BoardDate{*year, *month, *day};
}

std::string FormatBoardDate(const BoardDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.Year),
                  static_cast<int>(date.Month), static_cast<int>(date.Day));
    return text;
}

std::uint64_t TodaysBoardSeed(const BoardDate& date, std::int32_t stage) {
    const std::chrono::sys_days day{std::chrono::year_month_day{
        std::chrono::year(date.Year), std::chrono::month(static_cast<unsigned>(date.Month)),
        std::chrono::day(static_cast<unsigned>(date.Day))}};
    const auto dayNumber = static_cast<std::uint64_t>(day.time_since_epoch().count());
    // Four numbers per day keep stages 1..3 apart: day 10 gives 41..43, day 11 starts at 45.
    return Mix(dayNumber * 4 + static_cast<std::uint64_t>(stage));
}

void BoardDealer::DealTodaysBoard(const BoardDate& date, std::int32_t stage) {
    day_.Seed(TodaysBoardSeed(date, stage));
    dealsDay_ = true;
}

}  // namespace dromly
