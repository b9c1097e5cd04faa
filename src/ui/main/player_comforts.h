#pragma once
// The comforts a player may take up during a run: the pause, the mute,
// keyboard play, the "遊び方" window and its two notes. None acts, or shows,
// until the player asks for it; none is kept beyond the run.

#include <memory>

#include <QObject>
#include <QTimer>

#include "comfort_overlays.h"
#include "game_keys.h"
#include "game_pause.h"

namespace dromly {

class HowToPlay;
class TForm1;

class PlayerComforts final : public QObject {
    Q_OBJECT
public:
    // After the window's controls are built: the overlays join its board surface.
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
    void ShowHowToPlay();
    // The cursor one cell that way; the first move shows it before the outlet.
    void MoveCursor(int dx, int dy);
    void PressAtCursor();
    void SkipPiece();

    // The two notes "遊び方" offers. The choices are held here; its check
    // boxes show them.
    void SetShowDelayLeft(bool shown);
    void SetShowAdvanceScore(bool shown);
    bool ShowsDelayLeft() const { return showDelayLeft_; }
    bool ShowsAdvanceScore() const { return showAdvanceScore_; }
    // The keys pressed in a side window (difficulty, appearance, celebration)
    // go to the key table's rows for side windows.
    void WatchSideWindowKeys(QWidget& window) { keys_.Watch(window, KeyPlace::SideWindow); }
    // The difficulty window changed a setting: the advance-score note follows.
    void SettingsChanged();

    bool Paused() const { return pause_.Paused(); }
    bool Muted() const { return muted_; }
    // The cell the keyboard cursor stands on, or 0 while it is not shown.
    int CursorCell() const { return cursorCell_; }
    // Null until F1 first opens it.
    HowToPlay* HowToPlayWindow() const { return howToPlay_; }

private:
    bool GameRuns() const;
    void BuildHowToPlay();
    void FollowNotes();
    void ScheduleCountdown();

    TForm1& form_;
    GamePause pause_;
    bool gameRuns_ = false;
    bool delayRuns_ = false;
    bool muted_ = false;
    int cursorCell_ = 0;
    bool showDelayLeft_ = false;
    bool showAdvanceScore_ = false;
    QTimer countdownTick_;
    // In the order they are painted: the cover hides the cursor.
    AdvanceScoreNote advanceNote_;
    DelayCountdown countdown_;
    KeyCursor cursor_;
    PauseCover cover_;
    MuteMark muteMark_;
    HowToPlay* howToPlay_ = nullptr;  // a child window of the main window
    KeyDispatch keys_{*this};
};

}  // namespace dromly
