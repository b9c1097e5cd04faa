#pragma once
// The comfort choices the game remembers from one run to the next, one row
// each: the field that holds it, its key in the file of choices, its default,
// the caption of its check box in "遊び方" (none for a choice a key makes)
// and the group it belongs to there. The store, "遊び方" and the tests all read these rows; a new
// choice is one more row, and what it does.
//
// The table is a macro so that the fields and the rows come from the same
// lines; everyone else reads ComfortChoices and kComfortChoiceRows. The
// captions are Japanese, marked for the translation tools (context
// "dromly::ComfortChoices"), where they find them.

#include <QtGlobal>

#define DROMLY_COMFORT_CHOICES(ROW)                                                         \
    ROW(Muted, "comforts/mute", false, nullptr, Key)                                        \
    ROW(ShowDelayLeft, "comforts/delay-left", false,                                        \
        QT_TRANSLATE_NOOP("dromly::ComfortChoices", "水が出るまでの残り時間を表示"), Guide) \
    ROW(ShowAdvanceScore, "comforts/advance-score", false,                                  \
        QT_TRANSLATE_NOOP("dromly::ComfortChoices", "昇進する点数を表示"), Guide)           \
    ROW(ShowLeak, "comforts/leak", false,                                                   \
        QT_TRANSLATE_NOOP("dromly::ComfortChoices", "水が止まった所に印を表示"), Guide)     \
    ROW(ShowBestScore, "comforts/best-score", false,                                        \
        QT_TRANSLATE_NOOP("dromly::ComfortChoices", "この設定の最高点を表示"), Guide)       \
    ROW(ShowSummary, "comforts/summary", false,                                             \
        QT_TRANSLATE_NOOP("dromly::ComfortChoices", "ゲームの終わりにまとめを表示"), Guide) \
    ROW(TodaysBoard, "comforts/todays-board", false,                                        \
        QT_TRANSLATE_NOOP("dromly::ComfortChoices",                                         \
                          "今日の盤面（その日はだれでも同じ盤面と同じパイプ）"),            \
        Play)                                                                               \
    ROW(RememberSettings, "comforts/remember-settings", false,                              \
        QT_TRANSLATE_NOOP("dromly::ComfortChoices",                                         \
                          "設定を覚える（難易度と見た目を次の起動でも）"),                  \
        Play)                                                                               \
    ROW(SawHowToPlay, "comforts/saw-how-to-play", false, nullptr, Kept)

#include "kept_settings.h"

namespace dromly {

// Where a choice stands in "遊び方": set by a key only, one of the guides
// (which its first choice turns on all at once), a way of playing, or kept
// by the game itself (that the first run's "遊び方" has been shown).
enum class ChoiceGroup { Key, Guide, Play, Kept };

// The language the player chose in "遊び方" over the desktop's: the one
// choice that is neither on nor off, kept beside the rows under
// kLanguageKey as "desktop", "ja" or "en" (LanguageValue). It takes effect
// at the next start, since the pictures with words are read at the start.
enum class LanguageChoice { Desktop, Japanese, English };
inline constexpr const char* kLanguageKey = "comforts/language";

// Muted silences every sound; each Show… shows one note over the board.
struct ComfortChoices {
#define DROMLY_CHOICE_FIELD(field, key, initial, caption, group) bool field = initial;
    DROMLY_COMFORT_CHOICES(DROMLY_CHOICE_FIELD)
#undef DROMLY_CHOICE_FIELD
    LanguageChoice Language = LanguageChoice::Desktop;
    // The difficulty and the look, kept while RememberSettings is on.
    KeptSettings Kept = {};
    friend bool operator==(const ComfortChoices&, const ComfortChoices&) = default;
};

using ComfortChoice = bool ComfortChoices::*;

struct ComfortChoiceRow {
    ComfortChoice field;
    const char* name;     // the field's own name, which its check box bears too
    const char* key;      // "section/key" in the file of choices
    bool initial;         // what a run takes when the file does not hold it
    const char* caption;  // the check box's in "遊び方"; null when a key sets it
    ChoiceGroup group;
};

#define DROMLY_CHOICE_ROW(field, key, initial, caption, group) \
    ComfortChoiceRow{&ComfortChoices::field, #field, key, initial, caption, ChoiceGroup::group},
inline constexpr ComfortChoiceRow kComfortChoiceRows[] = {
    DROMLY_COMFORT_CHOICES(DROMLY_CHOICE_ROW)};
#undef DROMLY_CHOICE_ROW

}  // namespace dromly
