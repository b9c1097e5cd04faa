#pragma once
// The comforts a player may take up: the pause and the hurry, the mute,
// keyboard play, the "遊び方" window with its notes, and the best scores.
// None acts, or shows, until the player asks for it. The choices are
// remembered from one run to the next, and every finished game's score is
// kept. Each job has a part of its own (pause_and_hurry, comfort_notes,
// board_cursor, saved_files); this holds them together, answers the keys and
// follows the game's phases for them.

#include <optional>

#include <QObject>

#include "board_cursor.h"
#include "comfort_notes.h"
#include "comfort_overlays.h"
#include "enter_guard.h"
#include "game_keys.h"
#include "game_summary.h"
#include "main_window_parts.h"
#include "pause_and_hurry.h"
#include "saved_files.h"

namespace dromly {

class HowToPlay;
struct AppearanceT;
struct GameSettingsT;

class PlayerComforts final : public QObject, private KeyActions {
    Q_OBJECT
public:
    // After the window's controls are built: the overlays join its board
    // surface, and the choices of the last run are taken up again.
    explicit PlayerComforts(MainWindowParts window);
    ~PlayerComforts() override;

    // While true, the board's presses and the skip button do nothing.
    bool HoldsPresses() const { return pace_.Paused(); }
    // With "設定を覚える" on, the look and the difficulty the last run kept:
    // the look before the pictures load, the difficulty after the defaults.
    void TakeUpKeptLook(AppearanceT& look) const;
    void TakeUpKeptDifficulty(GameSettingsT& settings) const;

    // Just before Start: today's board, when it is on, deals the game.
    void BeforeStart();
    // The day the running or last game's board was dealt for, when today's board dealt it.
    std::optional<BoardDate> DealtFor() const { return dealtFor_; }
    // Catches up with a game that has begun or ended; after every handler.
    void FollowPhase();
    void WindowMinimised();
    void DelayRanOut() { pace_.DelayRanOut(); }

    // What the keys do (game_keys.cpp).
    void TogglePause() override;
    void ToggleMute() override;
    void Hurry() override { pace_.Hurry(); }
    // A running game pauses while "遊び方" is open, and goes on when it closes.
    void ShowHowToPlay() override;
    // On the game's first run (no file of choices yet), once the window has
    // painted, while the game speaks English: "遊び方" beside the main window,
    // covering none of it where the screen has room. Only once: the next run
    // finds the file. A Japanese run opens nothing of itself.
    void ShowHowToPlayOnFirstRun();
    void MoveCursor(int dx, int dy) override;
    void PressAtCursor() override;
    void SkipPiece() override;
    void CloseWindow(QWidget& window) override;

    // A choice turned on or off, as "遊び方"'s check boxes and the M key do:
    // kept for the next run, and taken up at once.
    void SetChoice(ComfortChoice field, bool on);
    const ComfortChoices& Choices() const { return choices_; }
    // The keys pressed in a side window (difficulty, appearance, celebration)
    // go to the key table's rows for side windows.
    void WatchSideWindowKeys(QWidget& window) { keys_.Watch(window, KeyPlace::SideWindow); }
    // The difficulty window changed a setting, or the appearance window the look: the notes follow.
    void SettingsChanged();

    bool Paused() const { return pace_.Paused(); }
    bool Muted() const { return choices_.Muted; }
    bool Hurried() const { return pace_.Hurried(); }
    // The cell the keyboard cursor stands on, or 0 while it is not shown.
    int CursorCell() const { return cursor_.Cell(); }
    // Null until F1 first opens it.
    HowToPlay* HowToPlayWindow() const { return howToPlay_; }
    // The summary of the last game, while it is shown.
    std::optional<SummaryFigures> SummaryShown() const;
    // Where the summary and the splash lie on the board, while they are shown.
    std::optional<QRect> SummaryPlace() const;
    std::optional<QRect> SplashPlace() const { return notes_.LeakArea(); }
    // Where the last game's water stopped, while the splash shows it.
    std::optional<WaterStop> LeakShown() const { return notes_.LeakShown(); }

private:
    void GameBegan();
    void GameEnded();
    void BuildHowToPlay();
    // Shown and raised where it stands, the running game paused.
    void OpenHowToPlay();
    void SetEveryGuide(bool on);
    void HowToPlayClosed();
    // What a choice does once it has changed.
    void TakeUp(ComfortChoice field);
    void FollowMute();
    void FollowNotes() { notes_.Follow(choices_); }
    void ShowScores();
    void ShowSummary();
    // Keeps the difficulty and the look now set, while "設定を覚える" is on.
    void KeepSettings();
    // The best list the next game joins, or the running game's.
    ScoreRecord ListNow() const;

    MainWindowParts window_;
    SavedFiles saved_;
    bool firstRun_;
    ComfortChoices choices_;
    PauseAndHurry pace_;
    EnterGuard enterGuard_;
    bool gameRuns_ = false;
    bool delayRuns_ = false;
    bool helpPaused_ = false;            // the pause is the open help's, not the player's
    std::optional<BoardDate> dealtFor_;  // the day of the game's board, when today's board dealt it
    int stagePlayed_ = 0;
    std::optional<SummaryFigures> lastGame_;  // the summary of the game last ended
    ComfortNotes notes_;
    BoardCursor cursor_;
    GameSummary summary_;
    MuteMark muteMark_;
    HowToPlay* howToPlay_ = nullptr;  // a child window of the main window
    KeyDispatch keys_{*this};
};

}  // namespace dromly
