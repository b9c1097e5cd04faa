/*
 * Carries the difficulty and the look between KeptSettings and the entries of the file of choices.
 * KeptIn checks each value against the game's tables and reports the keys it refuses, while the
 * fields concerned stay at 0 or empty. Keep writes changed values alone, so refused or unknown
 * entries stay in the list until a new value replaces them.
 */
#include "kept_settings.h"

#include <charconv>

#include "game/looks.h"

namespace dromly {
namespace {

std::string KeyOf(std::string_view name) {
    return "comforts/kept-" + std::string(name);
}

constexpr std::string_view kBackgroundKey = "comforts/kept-Background";
constexpr std::string_view kPipeSetKey = "comforts/kept-PipeSet";

template <typename Looks>
bool IsLook(const Looks& looks, std::string_view art) {
    for (const auto& look : looks)
        if (look.art == art) return true;
    return false;
}

// Steps count from the lowest value, not from 0: with a lowest of 10 and a step of 20, 50 fits (40
// % 20 is 0) and 40 does not (30 % 20 is 10). The step must not be 0.
bool OnItsSteps(std::int32_t value, const SettingRange& range) {
    return InRange(value, range) && (value - range.lowest) % range.step == 0;
}

}  // namespace

KeptSettings KeptIn(const std::vector<ComfortEntry>& entries, std::vector<std::string>& wrong) {
    KeptSettings kept;
    for (std::size_t i = 0; i < std::size(kSettings); ++i) {
        const std::string key = KeyOf(kSettings[i].name);
        const std::string* text = FindEntry(entries, key);
        if (!text) continue;
        std::int32_t value = 0;
        // from_chars stops at the first character that is no digit, so the test of `end` is what
        // refuses "110x". A number too large for 32 bits comes back as an error.
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (error == std::errc{} && end == text->data() + text->size() &&
            OnItsSteps(value, kSettings[i].range))
            kept.difficulty[i] = value;
        else
            wrong.push_back(key);
    }
    // Each row joins a key to its field and its table of looks, so that one loop treats both
    // alike.
    const struct {
        std::string_view key;
        std::string KeptSettings::* field;
        bool (*known)(std::string_view);
    } kLooks[] = {
        {kBackgroundKey, &KeptSettings::background,
         [](std::string_view art) { return IsLook(kBackgroundLooks, art); }},
        {kPipeSetKey, &KeptSettings::pipeSet,
         [](std::string_view art) { return IsLook(kPipeSetLooks, art); }},
    };
    for (const auto& look : kLooks) {
        const std::string* art = FindEntry(entries, look.key);
        if (!art) continue;
        if (look.known(*art))
            kept.*look.field = *art;
        else
            wrong.emplace_back(look.key);
    }
    return kept;
}

void Keep(std::vector<ComfortEntry>& entries, const KeptSettings& now, const KeptSettings& before) {
    // A 0 means nothing is kept, so it never overwrites a value already among the entries; an
    // empty look below is treated the same way.
    for (std::size_t i = 0; i < std::size(kSettings); ++i)
        if (now.difficulty[i] != before.difficulty[i] && now.difficulty[i] != 0)
            SetEntry(entries, KeyOf(kSettings[i].name), std::to_string(now.difficulty[i]));
    if (now.background != before.background && !now.background.empty())
        SetEntry(entries, std::string(kBackgroundKey), now.background);
    if (now.pipeSet != before.pipeSet && !now.pipeSet.empty())
        SetEntry(entries, std::string(kPipeSetKey), now.pipeSet);
}

}  // namespace dromly
