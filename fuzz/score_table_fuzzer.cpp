// Feeds arbitrary bytes to the best scores' reader as a whole file. Beyond
// the sanitizers' checks: a table it accepts is written back and read again
// to the same games, and adding a game keeps at most the best few of its
// difficulty; a table it refuses comes with a reason and no games.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "saved/score_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    dromly::ScoreTableText read = dromly::ParseScoreTable(text);
    if (!read.problem.empty()) {
        if (!read.records.empty()) std::abort();
        return 0;
    }
    const dromly::ScoreTableText again = dromly::ParseScoreTable(FormatScoreTable(read.records));
    if (!again.problem.empty() || again.records != read.records) std::abort();
    if (read.records.empty()) return 0;
    const dromly::ScoreRecord game = read.records.front();
    dromly::AddRecord(read.records, game);
    if (dromly::BestOf(read.records, game.Played).size() > dromly::kBestKept) std::abort();
    std::size_t same = 0;
    for (const dromly::ScoreRecord& r : read.records) same += r.Played == game.Played ? 1 : 0;
    if (same > dromly::kBestKept) std::abort();
    return 0;
}
