#pragma once
// Every key the game answers, in one table: the keys, where the focus must be
// for them to act, whether holding them down repeats them, what they do and
// how "遊び方" lists them. The board's keys, the window's keys and the help's
// rows of keys all come from this table; a new key is one more row.

#include <array>
#include <initializer_list>
#include <span>
#include <unordered_map>

#include <QFlags>
#include <QObject>

class QWidget;

namespace dromly {

// What the keys do; the player's comforts answer.
class KeyActions {
public:
    virtual void TogglePause() = 0;
    virtual void ToggleMute() = 0;
    virtual void Hurry() = 0;
    virtual void ShowHowToPlay() = 0;
    virtual void MoveCursor(int dx, int dy) = 0;
    virtual void PressAtCursor() = 0;
    virtual void SkipPiece() = 0;
    // `window` goes as its own way of closing has it.
    virtual void CloseWindow(QWidget& window) = 0;

protected:
    ~KeyActions() = default;
};

// Where the keyboard focus is when a key is pressed.
enum class KeyPlace {
    Board = 0x1,       // the board, which keeps the focus while a game runs
    MainWindow = 0x2,  // anything else in the main window: its buttons, the window itself
    Help = 0x4,        // the "遊び方" window
    SideWindow = 0x8,  // the difficulty, appearance and celebration windows
};
Q_DECLARE_FLAGS(KeyPlaces, KeyPlace)
Q_DECLARE_OPERATORS_FOR_FLAGS(KeyPlaces)
inline constexpr KeyPlaces kAnywhereInMainWindow = KeyPlace::Board | KeyPlace::MainWindow;
inline constexpr KeyPlaces kEveryWindow =
    kAnywhereInMainWindow | KeyPlace::Help | KeyPlace::SideWindow;

// What a key held down does on each of the window system's auto-repeats.
enum class Held { ActsOnce, Repeats };

// Up to three keys that do the same.
class KeySet {
public:
    constexpr KeySet(std::initializer_list<Qt::Key> keys) {
        for (Qt::Key key : keys) keys_[count_++] = key;
    }
    constexpr bool Holds(int key) const {
        for (Qt::Key held : Keys())
            if (held == key) return true;
        return false;
    }
    constexpr std::span<const Qt::Key> Keys() const { return {keys_.data(), count_}; }

private:
    std::array<Qt::Key, 3> keys_{};
    std::size_t count_ = 0;
};

struct KeyRow {
    KeySet keys;
    KeyPlaces places;  // where the focus may be for the keys to act
    Held held;
    // The keys as "遊び方" lists them, null when the row above covers these,
    // and what it says they do; in Japanese, translated in the context
    // "dromly::GameKeys".
    const char* names;
    const char* caption;
    // `window` is the window the key was pressed in.
    void (*action)(KeyActions& actions, QWidget& window);
};

// The table, in the order "遊び方" lists it.
std::span<const KeyRow> GameKeys();

// The row that `key` pressed in `place` belongs to, or null.
const KeyRow* KeyRowFor(int key, KeyPlace place);

// Hands the keys pressed in the watched windows to their rows' actions,
// before the focused widget sees them: a key of the table never reaches a
// button or the board's own handling, and an auto-repeat of a key that acts
// once is swallowed.
class KeyDispatch final : public QObject {
public:
    explicit KeyDispatch(KeyActions& actions) : actions_(actions) {}

    // Watches `widget` and everything in it, now and added later, as `place`.
    // Within a window, a widget watched on its own (the board) keeps its own
    // place; any other widget has its window's.
    void Watch(QWidget& widget, KeyPlace place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchTree(QObject& object);
    const KeyPlace* PlaceOf(QWidget& widget) const;

    KeyActions& actions_;
    std::unordered_map<const QWidget*, KeyPlace> places_;
};

}  // namespace dromly
