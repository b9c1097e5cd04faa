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

PlayerComforts::PlayerComforts(TForm1& form)
    : form_(form),
      pause_(form.Timer1, form.Timer2, form.waterSound()),
      advanceNote_(*form.PaintBox1,
                   [&form] { return form.game().GameSettings.AdvanceScore.Current; }),
      countdown_(*form.PaintBox1, form.Image1->geometry(),
                 [this] { return (std::max(pause_.DelayLeft(), 0) + 999) / 1000; }),
      cursor_(*form.PaintBox1),
      cover_(*form.PaintBox1),
      muteMark_(*form.PaintBox1) {
    for (const BoardOverlay* overlay : std::initializer_list<const BoardOverlay*>{
             &advanceNote_, &countdown_, &cursor_, &cover_, &muteMark_})
        form.PaintBox1->AddOverlay(overlay);
    countdownTick_.setSingleShot(true);
    countdownTick_.setTimerType(Qt::PreciseTimer);
    connect(&countdownTick_, &QTimer::timeout, this, [this] {
        countdown_.Refresh();
        ScheduleCountdown();
    });
    keys_.Watch(form, KeyPlace::MainWindow);
    keys_.Watch(*form.PaintBox1, KeyPlace::Board);
}

PlayerComforts::~PlayerComforts() = default;

bool PlayerComforts::GameRuns() const {
    return form_.PaintBox1->isEnabled();
}

void PlayerComforts::FollowPhase() {
    const bool runs = GameRuns();
    const bool delayRuns = pause_.DelayLeft() >= 0;
    if (runs == gameRuns_ && delayRuns == delayRuns_) return;  // as on most water ticks
    delayRuns_ = delayRuns;
    if (runs != gameRuns_) {
        gameRuns_ = runs;
        cursorCell_ = 0;
        cursor_.SetShown(false);
        if (runs) {
            form_.PaintBox1->setFocus(Qt::OtherFocusReason);
        } else {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || !focus->isEnabled()) form_.Button1->setFocus(Qt::OtherFocusReason);
        }
    }
    FollowNotes();
}

void PlayerComforts::WindowMinimised() {
    if (GameRuns() && !pause_.Paused()) TogglePause();
}

void PlayerComforts::DelayRanOut() {
    pause_.DelayRanOut();
}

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
    muted_ = !muted_;
    form_.waterSound().SetMuted(muted_);
    form_.beeper().SetMuted(muted_);
    muteMark_.SetShown(muted_);
}

void PlayerComforts::BuildHowToPlay() {
    howToPlay_ = new HowToPlay(&form_);
    howToPlay_->ShowDelayLeft->setChecked(showDelayLeft_);
    howToPlay_->ShowAdvanceScore->setChecked(showAdvanceScore_);
    connect(howToPlay_->ShowDelayLeft, &QCheckBox::toggled, this,
            &PlayerComforts::SetShowDelayLeft);
    connect(howToPlay_->ShowAdvanceScore, &QCheckBox::toggled, this,
            &PlayerComforts::SetShowAdvanceScore);
    keys_.Watch(*howToPlay_, KeyPlace::Help);
}

void PlayerComforts::ShowHowToPlay() {
    if (!howToPlay_) BuildHowToPlay();
    howToPlay_->adjustSize();
    CentreOver(*howToPlay_, form_);
    ShowAndRaise(*howToPlay_);
}

void PlayerComforts::SetShowDelayLeft(bool shown) {
    if (shown == showDelayLeft_) return;
    showDelayLeft_ = shown;
    if (howToPlay_) howToPlay_->ShowDelayLeft->setChecked(shown);
    FollowNotes();
}

void PlayerComforts::SetShowAdvanceScore(bool shown) {
    if (shown == showAdvanceScore_) return;
    showAdvanceScore_ = shown;
    if (howToPlay_) howToPlay_->ShowAdvanceScore->setChecked(shown);
    FollowNotes();
}

void PlayerComforts::SettingsChanged() {
    advanceNote_.Refresh();
}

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

void PlayerComforts::PressAtCursor() {
    if (!GameRuns() || HoldsPresses() || cursorCell_ == 0) return;
    form_.game().PaintBox1MouseDown(CellX(cursorCell_) + kCellSize / 2,
                                    CellY(cursorCell_) + kCellSize / 2);
    FollowPhase();
}

void PlayerComforts::FollowNotes() {
    advanceNote_.SetShown(showAdvanceScore_);
    advanceNote_.Refresh();
    countdown_.SetShown(showDelayLeft_ && GameRuns() && pause_.DelayLeft() >= 0);
    countdown_.Refresh();
    ScheduleCountdown();
}

// Wakes up just after the seconds shown change, and only while they count down.
void PlayerComforts::ScheduleCountdown() {
    if (!countdown_.Shown() || pause_.Paused()) {
        countdownTick_.stop();
        return;
    }
    countdownTick_.start(pause_.DelayLeft() % 1000 + 1);
}

}  // namespace dromly
