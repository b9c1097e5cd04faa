/*
 * Turns key presses into game actions through one table of keys, places and functions. Watch
 * records a widget's place and puts the filter on its whole tree; a press then goes from the
 * widget to its place, from key and place to a row, and from the row to its action. A press that
 * finds no place or no row goes on to the widget untouched.
 */
#include "game_keys.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace dromly {
namespace {

using enum Held;

// One row, two lines: the keys, where they act, whether a held key repeats,
// the help's names and words; then what the keys do.
// clang-format off
constexpr KeyRow kKeys[] = {
    {{Qt::Key_P, Qt::Key_Pause}, kEveryWindow, ActsOnce, QT_TRANSLATE_NOOP("dromly::GameKeys", "P、Pause"), QT_TRANSLATE_NOOP("dromly::GameKeys", "一時停止と再開"),
        [](KeyActions& c, QWidget&) { c.TogglePause(); }},
    {{Qt::Key_M}, kEveryWindow, ActsOnce, "M", QT_TRANSLATE_NOOP("dromly::GameKeys", "音を消す、戻す"),
        [](KeyActions& c, QWidget&) { c.ToggleMute(); }},
    {{Qt::Key_F}, kEveryWindow, ActsOnce, "F", QT_TRANSLATE_NOOP("dromly::GameKeys", "水を急がせる（このゲームの終わりまで）"),
        [](KeyActions& c, QWidget&) { c.Hurry(); }},
    // Between games the arrows move nothing, not even the buttons' focus.
    {{Qt::Key_Right}, kAnywhereInMainWindow, Repeats, QT_TRANSLATE_NOOP("dromly::GameKeys", "矢印キー"), QT_TRANSLATE_NOOP("dromly::GameKeys", "カーソルを動かす（水源の前のマスから）"),
        [](KeyActions& c, QWidget&) { c.MoveCursor(1, 0); }},
    {{Qt::Key_Left}, kAnywhereInMainWindow, Repeats, nullptr, nullptr,
        [](KeyActions& c, QWidget&) { c.MoveCursor(-1, 0); }},
    {{Qt::Key_Down}, kAnywhereInMainWindow, Repeats, nullptr, nullptr,
        [](KeyActions& c, QWidget&) { c.MoveCursor(0, 1); }},
    {{Qt::Key_Up}, kAnywhereInMainWindow, Repeats, nullptr, nullptr,
        [](KeyActions& c, QWidget&) { c.MoveCursor(0, -1); }},
    {{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}, KeyPlace::Board, ActsOnce, QT_TRANSLATE_NOOP("dromly::GameKeys", "Enter、Space"), QT_TRANSLATE_NOOP("dromly::GameKeys", "カーソルのマスにパイプを置く"),
        [](KeyActions& c, QWidget&) { c.PressAtCursor(); }},
    {{Qt::Key_S, Qt::Key_Backspace}, KeyPlace::Board, ActsOnce, QT_TRANSLATE_NOOP("dromly::GameKeys", "S、BackSpace"), QT_TRANSLATE_NOOP("dromly::GameKeys", "つぎのパイプを捨てる"),
        [](KeyActions& c, QWidget&) { c.SkipPiece(); }},
    {{Qt::Key_F1}, kEveryWindow, ActsOnce, "F1", QT_TRANSLATE_NOOP("dromly::GameKeys", "遊び方を開く"),
        [](KeyActions& c, QWidget&) { c.ShowHowToPlay(); }},
    {{Qt::Key_Escape}, KeyPlace::Help | KeyPlace::SideWindow, ActsOnce, "Esc", QT_TRANSLATE_NOOP("dromly::GameKeys", "遊び方、設定、お祝いの窓を閉じる"),
        [](KeyActions& c, QWidget& window) { c.CloseWindow(window); }},
};
// clang-format on

}  // namespace

std::span<const KeyRow> GameKeys() {
    return kKeys;
}

// The first row that has both the key and the place wins, so one key could stand in two rows with
// different places. Escape on the board matches its row's key but not its places, and gives null.
const KeyRow* KeyRowFor(int key, KeyPlace place) {
    for (const KeyRow& row : kKeys)
        if (row.keys.Holds(key) && row.places.testFlag(place)) return &row;
    return nullptr;
}

void KeyDispatch::Watch(QWidget& widget, KeyPlace place) {
    places_[&widget] = place;
    // By the time this signal comes only the QObject part is left, so the pointer serves just as
    // the map's key. An entry left behind would give its place to a later widget at the same
    // address.
    connect(&widget, &QObject::destroyed, this,
            [this](QObject* gone) { places_.erase(static_cast<QWidget*>(gone)); });
    WatchTree(widget);
}

void KeyDispatch::WatchTree(QObject& object) {
    // Installing the same filter again only moves it to the front, so walking a tree twice does
    // not handle a press twice.
    object.installEventFilter(this);
    for (QObject* child : object.children())
        if (child->isWidgetType()) WatchTree(*child);
}

const KeyPlace* KeyDispatch::PlaceOf(QWidget& widget) const {
    auto found = places_.find(&widget);
    // A button without an entry takes its window's place; the board, watched on its own, is found
    // before its window is asked.
    if (found == places_.end()) found = places_.find(widget.window());
    return found == places_.end() ? nullptr : &found->second;
}

bool KeyDispatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // The child may still be under construction here, so only its QObject side is used;
        // children it gains later are reported through the filter it now has.
        if (child->isWidgetType()) WatchTree(*child);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto& widget = static_cast<QWidget&>(*watched);
    const KeyPlace* place = PlaceOf(widget);
    if (!place) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const KeyRow* row = KeyRowFor(key->key(), *place);
    // Enter on a main window button ends here, since its row acts on the board only, and the
    // button gets the press.
    if (!row) return false;
    // Holding P toggles the pause once and its repeats are swallowed below; holding Right moves
    // the cursor by one cell at each repeat.
    if (!key->isAutoRepeat() || row->held == Repeats) row->action(actions_, *widget.window());
    return true;
}

}  // namespace dromly
