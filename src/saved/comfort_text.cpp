/*
 * Turns the text of the file of choices into a flat list of "section/key" entries and back.
 * Parsing is all or nothing: the first line that doesn't fit ends it with no entries and a problem
 * naming the line. Formatting groups the entries by section again, so a key must hold its section
 * before a slash. SetEntry and FindEntry search the list from its start, which also gives the
 * parser its check for repeated keys.
 */
#include "comfort_text.h"

#include <algorithm>

#include "comfort_choices.h"
#include "text_lines.h"

namespace dromly {
namespace {

// The result is a view into `key` and lives no longer than it does. "comforts/mute" gives
// "comforts"; a key without a slash gives an empty view.
std::string_view SectionOf(std::string_view key) {
    const std::size_t slash = key.find('/');
    return slash == std::string_view::npos ? std::string_view() : key.substr(0, slash);
}

// A section of one of the game's rows.
bool IsOwnSection(std::string_view section) {
    return std::any_of(std::begin(kComfortChoiceRows), std::end(kComfortChoiceRows),
                       [&](const ComfortChoiceRow& row) { return SectionOf(row.key) == section; });
}

// A slash is refused, so the first slash of a joined "section/key" is the one the parser put
// there.
bool IsName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || c == '.';
    });
}

// Printable ASCII: every value the game writes, and any a later version would.
bool IsValue(std::string_view value) {
    // An empty value passes, so "mute=" is kept as an entry with an empty text.
    return std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

ComfortText NotOurs(std::size_t lineNumber, const char* what) {
    return {false, {}, "line " + std::to_string(lineNumber) + " " + what};
}

}  // namespace

ComfortText ParseComfortText(std::string_view text) {
    ComfortText result;
    std::string_view section;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::string_view line = Trimmed(TakeLine(text));
        if (line.empty()) continue;
        if (line.front() == '[') {
            // A lone "[" is refused here too, as its last character is no "]"; the substr below
            // can thus count on two characters.
            if (line.back() != ']') return NotOurs(lineNumber, "opens a section it never closes");
            section = line.substr(1, line.size() - 2);
            if (!IsOwnSection(section)) return NotOurs(lineNumber, "is a section of no choice");
            continue;
        }
        // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return NotOurs(lineNumber, "is no key=value");
        const std::string_view key = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        if (section.empty()) return NotOurs(lineNumber, "stands before any section");
        if (!IsName(key)) return NotOurs(lineNumber, "names no key");
        if (!IsValue(value)) return NotOurs(lineNumber, "holds no value of a choice");
        const std::string full = std::string(section) + "/" + std::string(key);
        // A repeated key is refused even when both values agree, since the list holds one value
        // for a key.
        if (FindEntry(result.entries, full)) return NotOurs(lineNumber, "repeats a key");
        result.entries.emplace_back(full, std::string(value));
    }
    return result;
}

std::string FormatComfortText(const std::vector<ComfortEntry>& entries) {
    // These views point into the keys of `entries`, which stay unchanged throughout.
    std::vector<std::string_view> sections;
    for (const auto& [key, value] : entries)
        if (std::find(sections.begin(), sections.end(), SectionOf(key)) == sections.end())
            sections.push_back(SectionOf(key));
    std::string text;
    for (const std::string_view section : sections) {
        if (!text.empty()) text += '\n';
        text += "[" + std::string(section) + "]\n";
        // Entries a/x, b/y, a/z come out as [a] with x and z, a blank line, then [b] with y.
        for (const auto& [key, value] : entries)
            if (SectionOf(key) == section)
                text += key.substr(section.size() + 1) + "=" + value + "\n";
    }
    return text;
}

void SetEntry(std::vector<ComfortEntry>& entries, const std::string& key, std::string value) {
    for (auto& [each, old] : entries)
        if (each == key) {
            old = std::move(value);
            return;
        }
    entries.emplace_back(key, std::move(value));
}

// The pointer leads into `entries` and may dangle once SetEntry adds an entry.
const std::string* FindEntry(const std::vector<ComfortEntry>& entries, std::string_view key) {
    for (const auto& [each, value] : entries)
        if (each == key) return &value;
    return nullptr;
}

}  // namespace dromly
