#pragma once
// The comforts a player may take up: the pause, the mute, keyboard play,
// hurrying the water, the "遊び方" window with its notes, the splash where
// the water stopped and the best scores. None acts, or shows, until the
// player asks for it. The choices (the mute and the notes) are remembered
// from one run to the next, and every finished game's score is kept.

#include <optional>
#include <vector>

#include <QObject>
#include <QTimer>

#include "comfort_overlays.h"
#include "enter_guard.h"
#include "game/water_stop.h"
#include "game_keys.h"
#include "game_pause.h"
#include "saved/comfort_store.h"
#include "saved/score_file.h"

namespace dromly {

class HowToPlay;
class TForm1;

class PlayerComforts final : public QObject {
    Q_OBJECT
public:
    // The water's interval while hurried, in milliseconds.
    static constexpr int kHurriedInterval = 10;

    // After the window's controls are built: the overlays join its board
    // surface, and the choices of the last run are taken up again.
    explicit PlayerComforts(TForm1& form);
    ~PlayerComforts() override;

    // While true, the board's presses and the skip button do nothing.
    bool HoldsPresses() const { return pause_.Paused(); }
    // Catches up with a game that has begun or ended; after every handler.
    void FollowPhase();
    void WindowMinimised();
    void DelayRanOut();

    // What the keys do (game_keys.cpp).
    void TogglePause();
    void ToggleMute();
    // The rest of the start delay is skipped, and the water runs at
    // kHurriedInterval until this game ends.
    void Hurry();
    void ShowHowToPlay();
    // The cursor one cell that way; the first move shows it before the outlet.
    void MoveCursor(int dx, int dy);
    void PressAtCursor();
    void SkipPiece();
    // `window` goes as its own way of closing has it: OK in the difficulty
    // and the appearance windows, the close box elsewhere.
    void CloseWindow(QWidget& window);

    // What "遊び方" offers to show. The choices are held here; its check
    // boxes show them.
    void SetShowDelayLeft(bool shown);
    void SetShowAdvanceScore(bool shown);
    void SetShowLeak(bool shown);
    void SetShowBestScore(bool shown);
    bool ShowsDelayLeft() const { return choices_.ShowDelayLeft; }
    bool ShowsAdvanceScore() const { return choices_.ShowAdvanceScore; }
    const ComfortChoices& Choices() const { return choices_; }
    // The keys pressed in a side window (difficulty, appearance, celebration)
    // go to the key table's rows for side windows.
    void WatchSideWindowKeys(QWidget& window) { keys_.Watch(window, KeyPlace::SideWindow); }
    // The difficulty window changed a setting: the notes follow.
    void SettingsChanged();

    bool Paused() const { return pause_.Paused(); }
    bool Muted() const { return choices_.Muted; }
    bool Hurried() const { return hurried_; }
    // The cell the keyboard cursor stands on, or 0 while it is not shown.
    int CursorCell() const { return cursorCell_; }
    // Null until F1 first opens it.
    HowToPlay* HowToPlayWindow() const { return howToPlay_; }
    // Where the last game's water stopped, while the splash shows it.
    std::optional<WaterStop> LeakShown() const;

private:
    bool GameRuns() const;
    void GameBegan();
    void GameEnded();
    void BuildHowToPlay();
    void FollowNotes();
    void ScheduleCountdown();
    // Keeps the choices for the next run, and shows them in "遊び方".
    void ChoicesChanged();
    // The best scores, read the first time something shows them.
    const std::vector<ScoreRecord>& Scores();
    Difficulty DifficultyNow() const;
    void ShowScores();

    TForm1& form_;
    ComfortStore store_;
    ScoreFile scoreFile_;
    ComfortChoices choices_;
    GamePause pause_;
    EnterGuard enterGuard_;
    bool gameRuns_ = false;
    bool delayRuns_ = false;
    bool hurried_ = false;
    int cursorCell_ = 0;
    std::optional<WaterStop> stop_;
    std::optional<std::vector<ScoreRecord>> scores_;
    // The game as Start began it, for its record.
    std::int32_t stagePlayed_ = 0;
    Difficulty played_;
    QTimer countdownTick_;
    // In the order they are painted: the cover hides the cursor and the splash.
    AdvanceScoreNote advanceNote_;
    BestScoreNote bestNote_;
    DelayCountdown countdown_;
    LeakSplash leak_;
    KeyCursor cursor_;
    PauseCover cover_;
    MuteMark muteMark_;
    HowToPlay* howToPlay_ = nullptr;  // a child window of the main window
    KeyDispatch keys_{*this};
};

}  // namespace dromly
