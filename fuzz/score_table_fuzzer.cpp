// Feeds arbitrary bytes to the best scores' reader as a whole file. Beyond
// the sanitizers' checks: text that is no table gives no games and a
// reason; a table's games, whatever lines were passed over, are each one
// the writer writes, are written back and read again to the same games with
// nothing passed over, and adding a game keeps at most the best few of its
// difficulty; a line passed over always comes with a reason.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "saved/score_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    dromly::ScoreTableText read = dromly::ParseScoreTable(text);
    if (!read.isTable) {
        if (!read.records.empty() || read.skipped != 0 || read.problem.empty()) std::abort();
        return 0;
    }
    if ((read.skipped == 0) != read.problem.empty()) std::abort();
    for (const dromly::ScoreRecord& r : read.records)
        if (!dromly::IsWritable(r)) std::abort();
    const dromly::ScoreTableText again = dromly::ParseScoreTable(FormatScoreTable(read.records));
    if (!again.isTable || again.skipped != 0 || again.records != read.records) std::abort();
    if (read.records.empty()) return 0;
    const dromly::ScoreRecord game = read.records.front();
    dromly::AddRecord(read.records, game);
    if (dromly::BestOfList(read.records, game).size() > dromly::kBestKept) std::abort();
    // A day's board is a list of its own; the other games' list is their difficulty.
    std::size_t same = 0;
    for (const dromly::ScoreRecord& r : read.records)
        same += r.Board == game.Board && (!game.Board.empty() || r.Played == game.Played) ? 1 : 0;
    if (same > dromly::kBestKept) std::abort();
    return 0;
}
