// Feeds arbitrary bytes to the reader of the file of choices as a whole
// file. Beyond the sanitizers' checks: text that is not the game's gives no
// entries and a reason; the game's is written back and read again to the
// same entries, and so it is once every choice has been set; the settings
// "設定を覚える" kept are in their ranges or none, and written back read the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "saved/comfort_choices.h"
#include "saved/comfort_text.h"
#include "saved/kept_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    dromly::ComfortText read = dromly::ParseComfortText(text);
    if (!read.ours) {
        if (!read.entries.empty() || read.problem.empty()) std::abort();
        return 0;
    }
    std::vector<std::string> wrong;
    const dromly::KeptSettings kept = dromly::KeptIn(read.entries, wrong);
    for (std::size_t i = 0; i < std::size(dromly::kSettings); ++i)
        if (kept.difficulty[i] != 0 &&
            !dromly::InRange(kept.difficulty[i], dromly::kSettings[i].range))
            std::abort();
    std::vector<dromly::ComfortEntry> keptEntries;
    dromly::Keep(keptEntries, kept, {});
    std::vector<std::string> none;
    if (dromly::KeptIn(keptEntries, none) != kept || !none.empty()) std::abort();
    const dromly::ComfortText again =
        dromly::ParseComfortText(dromly::FormatComfortText(read.entries));
    if (!again.ours || again.entries != read.entries) std::abort();
    bool on = size % 2 == 0;
    for (const dromly::ComfortChoiceRow& row : dromly::kComfortChoiceRows) {
        dromly::SetEntry(read.entries, row.key, on ? "true" : "false");
        on = !on;
    }
    const dromly::ComfortText set =
        dromly::ParseComfortText(dromly::FormatComfortText(read.entries));
    if (!set.ours || set.entries != read.entries) std::abort();
    return 0;
}
