/*
 * Follows the game from outside and lays the player's extras over it. FollowPhase, called once a
 * handler has run, compares the board's enabled state and the start delay with what it last saw; a
 * change leads to GameBegan or GameEnded where the game itself changed, and then to FollowNotes,
 * which sets the notes and the countdown. The choices pass through ChoicesChanged, which stores
 * them and sets the check boxes once that window exists. GameEnded makes a score record from what
 * GameBegan copied, and scores_ holds the table that both the best-score note and the window draw
 * on.
 */
#include "player_comforts.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "board_surface.h"
#include "game/geometry.h"
#include "how_to_play.h"
#include "tform1.h"
#include "ui/common/side_window.h"
#include "ui/common/window_placement.h"
#include "ui/side/tform2.h"
#include "ui/side/tform3.h"

namespace dromly {
namespace {

// The cell beside `cell` across `side`; the source never lies on the board's
// outer ring, so the cell before its outlet always exists.
int CellBeyond(int cell, Side side) {
    switch (side) {
        case Side::Right: return cell + 1;
        case Side::Bottom: return cell + kColumns;
        case Side::Left: return cell - 1;
        case Side::Top: return cell - kColumns;
    }
    return cell;
}

}  // namespace

// store_ is declared before choices_, so it is ready to be read here; keep that order. The
// countdown rounds up to whole seconds: 12001 ms left shows 13, 12000 shows 12, and a negative
// DelayLeft, meaning no delay, counts as 0.
PlayerComforts::PlayerComforts(TForm1& form)
    : form_(form),
      choices_(store_.Read()),
      pause_(form.Timer1, form.Timer2, form.waterSound()),
      enterGuard_(this),
      advanceNote_(*form.PaintBox1,
                   [&form] { return form.game().GameSettings.AdvanceScore.Current; }),
      bestNote_(*form.PaintBox1),
      countdown_(*form.PaintBox1, form.Image1->geometry(),
                 [this] { return (std::max(pause_.DelayLeft(), 0) + 999) / 1000; }),
      leak_(*form.PaintBox1),
      cursor_(*form.PaintBox1),
      cover_(*form.PaintBox1),
      muteMark_(*form.PaintBox1) {
    for (const BoardOverlay* overlay : std::initializer_list<const BoardOverlay*>{
             &advanceNote_, &bestNote_, &countdown_, &leak_, &cursor_, &cover_, &muteMark_})
        form.PaintBox1->AddOverlay(overlay);
    // Single-shot, because ScheduleCountdown works out a new wait after each tick from the delay
    // really left.
    countdownTick_.setSingleShot(true);
    countdownTick_.setTimerType(Qt::PreciseTimer);
    connect(&countdownTick_, &QTimer::timeout, this, [this] {
        countdown_.Refresh();
        ScheduleCountdown();
    });
    keys_.Watch(form, KeyPlace::MainWindow);
    keys_.Watch(*form.PaintBox1, KeyPlace::Board);
    for (QAbstractButton* button : {form.Button1, form.Button2}) enterGuard_.Guard(*button);
    // The mute of the last run holds from the first sound on.
    form.waterSound().SetMuted(choices_.Muted);
    form.beeper().SetMuted(choices_.Muted);
    muteMark_.SetShown(choices_.Muted);
    advanceNote_.SetShown(choices_.ShowAdvanceScore);
    // The best score waits for the window's first picture: the scores are
    // not read on the way to it.
    if (choices_.ShowBestScore)
        connect(form.PaintBox1, &BoardSurface::FirstPainted, this, &PlayerComforts::FollowNotes,
                Qt::QueuedConnection);
}

PlayerComforts::~PlayerComforts() = default;

// The board's enabled state is the one sign of a running game; gameRuns_ only remembers what
// FollowPhase last saw, so the two differ until it has caught up.
bool PlayerComforts::GameRuns() const {
    return form_.PaintBox1->isEnabled();
}

// gameRuns_ starts false, so a water tick that ends a game never begun changes nothing here and
// records no score. When only the delay has run out, the cursor stays and just the notes are
// brought up to date.
void PlayerComforts::FollowPhase() {
    const bool runs = GameRuns();
    const bool delayRuns = pause_.DelayLeft() >= 0;
    if (runs == gameRuns_ && delayRuns == delayRuns_) return;  // as on most water ticks
    delayRuns_ = delayRuns;
    if (runs != gameRuns_) {
        gameRuns_ = runs;
        cursorCell_ = 0;
        cursor_.SetShown(false);
        if (runs)
            GameBegan();
        else
            GameEnded();
    }
    FollowNotes();
}

void PlayerComforts::GameBegan() {
    form_.PaintBox1->setFocus(Qt::OtherFocusReason);
    hurried_ = false;
    stop_.reset();
    leak_.SetShown(false);
    const Game& game = form_.game();
    stagePlayed_ = game.Stage;
    // The settings cannot change until the game ends; the advance score is the game's own.
    played_ = {game.GameSettings.StartDelay.Current, game.GameSettings.WaterInterval.Current,
               game.TargetScore};
}

// Runs once for each game FollowPhase saw begin, so played_ and stagePlayed_ are filled by then.
void PlayerComforts::GameEnded() {
    enterGuard_.GameEnded();
    // Focus moves to the start button only when no enabled widget holds it, so another window's
    // control keeps the keyboard.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->isEnabled()) form_.Button1->setFocus(Qt::OtherFocusReason);
    // Hurry left the timer at kHurriedInterval; this puts back the pace the game was started with.
    if (hurried_) form_.Timer2.setInterval(played_.WaterInterval);
    hurried_ = false;
    // Kept even while the splash is switched off, so that SetShowLeak can still show it until the
    // next game begins.
    stop_ = WhereWaterStopped(form_.game());
    if (stop_ && choices_.ShowLeak) leak_.ShowAt(stop_->cell, stop_->side);

    const ScoreRecord record{form_.game().Score, stagePlayed_, TableDateNow(), played_};
    // Add hands back the whole table when it succeeds. Otherwise the record joins the list already
    // in memory, if one was read, so the scores shown in this run include it.
    if (std::optional<std::vector<ScoreRecord>> table = scoreFile_.Add(record))
        scores_ = std::move(*table);
    else if (scores_)
        AddRecord(*scores_, record);
    ShowScores();
}

std::optional<WaterStop> PlayerComforts::LeakShown() const {
    return leak_.Shown() && stop_ ? stop_ : std::nullopt;
}

void PlayerComforts::WindowMinimised() {
    if (GameRuns() && !pause_.Paused()) TogglePause();
}

void PlayerComforts::DelayRanOut() {
    pause_.DelayRanOut();
}

// Works during the start delay as well as while the water runs. FollowNotes comes after the change
// because ScheduleCountdown stops its timer when paused and starts it again on resuming.
void PlayerComforts::TogglePause() {
    if (!GameRuns()) return;
    if (pause_.Paused())
        pause_.Resume();
    else
        pause_.Pause();
    cover_.SetShown(pause_.Paused());
    FollowNotes();
}

void PlayerComforts::ToggleMute() {
    choices_.Muted = !choices_.Muted;
    form_.waterSound().SetMuted(choices_.Muted);
    form_.beeper().SetMuted(choices_.Muted);
    muteMark_.SetShown(choices_.Muted);
    ChoicesChanged();
}

// The water's ticks are the same at any pace, so the score and the board
// come out as they would have; only the waiting goes.
void PlayerComforts::Hurry() {
    if (!GameRuns() || pause_.Paused()) return;
    // Set before RunOutDelay, which goes through FollowPhase: should the game end in there,
    // GameEnded must see the flag to clear it. The second GameRuns check then keeps the fast
    // interval off a finished game.
    hurried_ = true;
    if (form_.Timer1.isActive()) {
        form_.Timer1.stop();
        form_.RunOutDelay();
    }
    if (GameRuns()) form_.Timer2.setInterval(kHurriedInterval);
}

void PlayerComforts::CloseWindow(QWidget& window) {
    if (auto* difficulty = qobject_cast<TForm2*>(&window))
        difficulty->Button8Click();
    else if (auto* appearance = qobject_cast<TForm3*>(&window))
        appearance->Button2Click();
    else
        window.close();
}

void PlayerComforts::BuildHowToPlay() {
    howToPlay_ = new HowToPlay(&form_);
    const std::pair<QCheckBox*, void (PlayerComforts::*)(bool)> choices[] = {
        {howToPlay_->ShowDelayLeft, &PlayerComforts::SetShowDelayLeft},
        {howToPlay_->ShowAdvanceScore, &PlayerComforts::SetShowAdvanceScore},
        {howToPlay_->ShowLeak, &PlayerComforts::SetShowLeak},
        {howToPlay_->ShowBestScore, &PlayerComforts::SetShowBestScore},
    };
    // The boxes take the stored choices before they are connected, so filling them in calls no
    // setter.
    ChoicesChanged();
    for (const auto& [box, set] : choices) connect(box, &QCheckBox::toggled, this, set);
    keys_.Watch(*howToPlay_, KeyPlace::Help);
}

void PlayerComforts::ShowHowToPlay() {
    if (!howToPlay_) BuildHowToPlay();
    // The scores go in before the window is sized, and it is sized before it is centred, since
    // each step depends on the one before.
    ShowScores();
    howToPlay_->adjustSize();
    CentreOver(*howToPlay_, form_);
    ShowAndRaise(*howToPlay_);
}

void PlayerComforts::SetShowDelayLeft(bool shown) {
    if (shown == choices_.ShowDelayLeft) return;
    choices_.ShowDelayLeft = shown;
    ChoicesChanged();
    FollowNotes();
}

void PlayerComforts::SetShowAdvanceScore(bool shown) {
    if (shown == choices_.ShowAdvanceScore) return;
    choices_.ShowAdvanceScore = shown;
    ChoicesChanged();
    FollowNotes();
}

// Shown at once for the game just finished, if there is one.
void PlayerComforts::SetShowLeak(bool shown) {
    if (shown == choices_.ShowLeak) return;
    choices_.ShowLeak = shown;
    ChoicesChanged();
    if (shown && stop_ && !GameRuns())
        leak_.ShowAt(stop_->cell, stop_->side);
    else
        leak_.SetShown(false);
}

void PlayerComforts::SetShowBestScore(bool shown) {
    if (shown == choices_.ShowBestScore) return;
    choices_.ShowBestScore = shown;
    ChoicesChanged();
    FollowNotes();
}

// setChecked on a connected box can emit toggled and call a setter again; the setter finds its
// value already in choices_ and returns, which ends the loop. So choices_ must be changed before
// this is called.
void PlayerComforts::ChoicesChanged() {
    store_.Write(choices_);
    if (!howToPlay_) return;
    howToPlay_->ShowDelayLeft->setChecked(choices_.ShowDelayLeft);
    howToPlay_->ShowAdvanceScore->setChecked(choices_.ShowAdvanceScore);
    howToPlay_->ShowLeak->setChecked(choices_.ShowLeak);
    howToPlay_->ShowBestScore->setChecked(choices_.ShowBestScore);
}

void PlayerComforts::SettingsChanged() {
    advanceNote_.Refresh();
    // The best score shown is the one for the current difficulty, so a changed setting can call
    // for another record.
    if (choices_.ShowBestScore) FollowNotes();
    ShowScores();
}

// Cells count from 1, row by row, hence the -1 and +1 around the arithmetic. Column and row are
// clamped apart: from cell kColumns, the end of the first row, a move right stays there and does
// not wrap to kColumns + 1. The first move ignores its direction.
void PlayerComforts::MoveCursor(int dx, int dy) {
    if (!GameRuns() || HoldsPresses()) return;
    const Game& game = form_.game();
    if (cursorCell_ == 0) {
        cursorCell_ = CellBeyond(game.FlowPath.Cell[1], SideOf(game.FlowPath.Dir[1]));
    } else {
        const int column = std::clamp((cursorCell_ - 1) % kColumns + dx, 0, kColumns - 1);
        const int row = std::clamp((cursorCell_ - 1) / kColumns + dy, 0, kRows - 1);
        cursorCell_ = row * kColumns + column + 1;
    }
    cursor_.ShowAt(cursorCell_);
}

void PlayerComforts::SkipPiece() {
    if (!HoldsPresses()) form_.BitBtn1->click();  // a disabled button takes no click
}

// Presses the middle of the cell. This calls the game directly and not through the form's handler,
// so it checks the pause and calls FollowPhase itself.
void PlayerComforts::PressAtCursor() {
    if (!GameRuns() || HoldsPresses() || cursorCell_ == 0) return;
    form_.game().PaintBox1MouseDown(CellX(cursorCell_) + kCellSize / 2,
                                    CellY(cursorCell_) + kCellSize / 2);
    FollowPhase();
}

void PlayerComforts::FollowNotes() {
    advanceNote_.SetShown(choices_.ShowAdvanceScore);
    advanceNote_.Refresh();
    if (choices_.ShowBestScore) {
        // With no record for this difficulty the list is empty and the note gets no score; front()
        // must not be reached then.
        const std::vector<ScoreRecord> best = BestOf(Scores(), DifficultyNow());
        bestNote_.SetBest(best.empty() ? std::nullopt : std::optional<int>(best.front().Score));
    }
    bestNote_.SetShown(choices_.ShowBestScore);
    countdown_.SetShown(choices_.ShowDelayLeft && GameRuns() && pause_.DelayLeft() >= 0);
    countdown_.Refresh();
    ScheduleCountdown();
}

// Wakes up just after the seconds shown change, and only while they count down.
void PlayerComforts::ScheduleCountdown() {
    // With 12345 ms left the note shows 13; the wait is 345 + 1 = 346 ms, leaving 11999, which
    // shows 12. Without the extra millisecond it would wake on the boundary itself.
    if (!countdown_.Shown() || pause_.Paused()) {
        countdownTick_.stop();
        return;
    }
    countdownTick_.start(pause_.DelayLeft() % 1000 + 1);
}

// The reference points into scores_, which GameEnded replaces or adds to, so use it at once and do
// not keep it.
const std::vector<ScoreRecord>& PlayerComforts::Scores() {
    if (!scores_) scores_ = scoreFile_.Read();
    return *scores_;
}

// What the next Start plays; while a game runs, the game's own.
Difficulty PlayerComforts::DifficultyNow() const {
    // GameBegan fills played_ before FollowPhase reaches FollowNotes, so a new game's first notes
    // already use its own difficulty.
    if (GameRuns()) return played_;
    const GameSettingsT& s = form_.game().GameSettings;
    return {s.StartDelay.Current, s.WaterInterval.Current, s.AdvanceScore.Current};
}

// Into "遊び方", once it has been opened.
void PlayerComforts::ShowScores() {
    if (!howToPlay_) return;
    const Difficulty now = DifficultyNow();
    howToPlay_->ShowScores(BestOf(Scores(), now), now);
}

}  // namespace dromly
