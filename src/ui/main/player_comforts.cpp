/*
 * Ties the player's choices, the saved files and the board's overlays to the phases of the game.
 * BeforeStart deals the board, then FollowPhase compares the game's state with two remembered
 * flags and calls GameBegan or GameEnded when a game has started or stopped. A changed on/off
 * choice goes through SetChoice, which stores it, shows it in the help window and hands it to
 * TakeUp for its effect. The day in dealtFor_, the stage and the last game's figures are kept here
 * between those calls, so BeforeStart has to come before the FollowPhase that notices the new
 * game.
 */
#include "player_comforts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "board_surface.h"
#include "game/game.h"
#include "game/looks.h"
#include "how_to_play.h"
#include "platform/event_beeper.h"
#include "platform/player_language.h"
#include "platform/water_sound.h"
#include "todays_date.h"
#include "ui/common/side_window.h"
#include "ui/common/window_placement.h"
#include "ui/side/tform2.h"
#include "ui/side/tform3.h"

namespace dromly {

// The initialisers run in the order the header declares the members. firstRun_ is settled before
// anything here can write the choices file, and pace_ keeps a reference to window_, so window_
// must stay declared before it.
PlayerComforts::PlayerComforts(MainWindowParts window)
    : window_(std::move(window)),
      firstRun_(!saved_.ChoicesFileThere()),
      choices_(saved_.ReadChoices()),
      pace_(window_),
      enterGuard_(this),
      notes_(window_, pace_,
             [this] {
                 // Worked out afresh at each call, so the notes get the best score of the list
                 // that counts at that moment. The second value tells whether that list belongs to
                 // a day's board.
                 const ScoreRecord list = ListNow();
                 const std::vector<ScoreRecord> best = BestOfList(saved_.Scores(), list);
                 return BestNow{best.empty() ? std::nullopt : std::optional(best.front().Score),
                                !list.Board.empty()};
             }),
      cursor_(window_),
      summary_(window_.PaintBox1),
      muteMark_(window_.PaintBox1) {
    // In the order they are painted: the cover hides the cursor and the splash.
    for (const BoardOverlay* overlay : notes_.Overlays()) window_.PaintBox1.AddOverlay(overlay);
    for (const BoardOverlay* overlay : std::initializer_list<const BoardOverlay*>{
             &summary_.Overlay(), &cursor_.Overlay(), &pace_.Cover(), &muteMark_})
        window_.PaintBox1.AddOverlay(overlay);
    keys_.Watch(window_.window, KeyPlace::MainWindow);
    keys_.Watch(window_.PaintBox1, KeyPlace::Board);
    for (QAbstractButton* button : {&window_.Button1, &window_.Button2}) enterGuard_.Guard(*button);
    // The mute of the last run holds from the first sound on.
    FollowMute();
    notes_.ShowAtStart(choices_);
    // Queued, so the notes are worked out after the first paint has finished and not inside it.
    if (choices_.ShowBestScore)
        connect(&window_.PaintBox1, &BoardSurface::FirstPainted, this, &PlayerComforts::FollowNotes,
                Qt::QueuedConnection);
}

// The run's end keeps the settings it ended with.
PlayerComforts::~PlayerComforts() {
    KeepSettings();
}

// A kept art that matches no row leaves the look as the caller passed it.
void PlayerComforts::TakeUpKeptLook(AppearanceT& look) const {
    if (!choices_.RememberSettings) return;
    for (const BackgroundLook& each : kBackgroundLooks)
        if (each.art == choices_.Kept.background) look.BackgroundFile = each.file;
    for (const PipeSetLook& each : kPipeSetLooks) {
        if (each.art != choices_.Kept.pipeSet) continue;
        look.PipeSheetFile = each.pipeSheet;
        look.SourceSheetFile = each.sourceSheet;
        look.FixedPipeSheetFile = each.fixedPipeSheet;
    }
}

void PlayerComforts::TakeUpKeptDifficulty(GameSettingsT& settings) const {
    if (!choices_.RememberSettings) return;
    // A kept 0 means no value was kept, so the default already in the settings stays. Position i
    // stands for the setting in row i of kSettings, here and in KeepSettings alike.
    for (std::size_t i = 0; i < std::size(kSettings); ++i)
        if (choices_.Kept.difficulty[i] != 0)
            (settings.*kSettings[i].field).Current = choices_.Kept.difficulty[i];
}

void PlayerComforts::KeepSettings() {
    if (!choices_.RememberSettings) return;
    const Game& game = window_.game;
    KeptSettings kept;
    for (std::size_t i = 0; i < std::size(kSettings); ++i)
        kept.difficulty[i] = (game.GameSettings.*kSettings[i].field).Current;
    // A file that matches no row leaves the art at the default of KeptSettings.
    for (const BackgroundLook& each : kBackgroundLooks)
        if (each.file == game.Appearance.BackgroundFile) kept.background = each.art;
    for (const PipeSetLook& each : kPipeSetLooks)
        if (each.pipeSheet == game.Appearance.PipeSheetFile) kept.pipeSet = each.art;
    // This runs at every start, at every settings change and at the end of the run; the comparison
    // spares the file a write when nothing differs.
    if (kept == choices_.Kept) return;
    choices_.Kept = kept;
    saved_.KeepChoices(choices_);
}

void PlayerComforts::BeforeStart() {
    KeepSettings();
    // The day is fixed here, once for the game: one that runs past midnight is still recorded
    // under the day its board was dealt for.
    dealtFor_.reset();
    if (choices_.TodaysBoard) dealtFor_ = TodayHere();
    if (dealtFor_)
        window_.dealer.DealTodaysBoard(*dealtFor_, window_.game.Stage);
    else
        window_.dealer.DealOrdinary();
}

ScoreRecord PlayerComforts::ListNow() const {
    return saved_.ListNow(window_.game, window_.GameRuns(),
                          choices_.TodaysBoard ? std::optional(TodayHere()) : std::nullopt);
}

// Cheap enough to call after every handler, since it acts only on a change. When a game starts,
// both the game's branch and the notes follow; when just the start delay ends, runs equals
// gameRuns_ and only the notes are brought up to date.
void PlayerComforts::FollowPhase() {
    const bool runs = window_.GameRuns();
    const bool delayRuns = pace_.DelayLeft() >= 0;
    if (runs == gameRuns_ && delayRuns == delayRuns_) return;  // as on most water ticks
    delayRuns_ = delayRuns;
    if (runs != gameRuns_) {
        gameRuns_ = runs;
        cursor_.Hide();
        if (runs)
            GameBegan();
        else
            GameEnded();
    }
    FollowNotes();
}

void PlayerComforts::GameBegan() {
    window_.PaintBox1.setFocus(Qt::OtherFocusReason);
    pace_.GameBegan();
    notes_.GameBegan();
    saved_.GameBegan(window_.game, dealtFor_);
    // Kept from the start of the game, because the summary is built after its end, when game.Stage
    // need no longer be the stage that was played.
    stagePlayed_ = window_.game.Stage;
    summary_.Hide();
    lastGame_.reset();
}

// The order matters: the notes come before ShowSummary, which reads the splash's area from them,
// and the score is recorded before FiguresOf, which needs its rank.
void PlayerComforts::GameEnded() {
    enterGuard_.GameEnded();
    // The focus moves to Button1 only when no widget has it or a disabled one does, so a player
    // busy in another control keeps their place.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->isEnabled()) window_.Button1.setFocus(Qt::OtherFocusReason);
    pace_.GameEnded();
    notes_.GameEnded(choices_);
    const std::optional<int> rank = saved_.GameEnded(window_.game);
    lastGame_ = FiguresOf(window_.game, stagePlayed_, rank, dealtFor_.has_value());
    ShowSummary();
    ShowScores();
}

// Clear of the splash, so both can be seen at once.
void PlayerComforts::ShowSummary() {
    // Also reached when the choice is switched: lastGame_ outlives the hiding, so turning the
    // summary on again between games brings the last one back.
    if (!choices_.ShowSummary || !lastGame_ || window_.GameRuns()) {
        summary_.Hide();
        return;
    }
    const std::optional<QRect> splash = notes_.LeakArea();
    summary_.Show(*lastGame_, splash);
}

std::optional<QRect> PlayerComforts::SummaryPlace() const {
    return summary_.Shown() ? std::optional(summary_.Overlay().Area()) : std::nullopt;
}

std::optional<SummaryFigures> PlayerComforts::SummaryShown() const {
    return summary_.Shown() ? std::optional(summary_.Figures()) : std::nullopt;
}

void PlayerComforts::WindowMinimised() {
    // Pauses only; a game already paused would be resumed by the toggle.
    if (window_.GameRuns() && !pace_.Paused()) TogglePause();
}

void PlayerComforts::TogglePause() {
    if (!window_.GameRuns()) return;
    helpPaused_ = false;  // the player's own pause or resume holds past the help's closing
    pace_.TogglePause();
    FollowNotes();
}

void PlayerComforts::ToggleMute() {
    SetChoice(&ComfortChoices::Muted, !choices_.Muted);
}

// The difficulty and appearance windows leave through their own button handlers, so the key does
// what the button does; other windows are simply closed.
void PlayerComforts::CloseWindow(QWidget& window) {
    if (auto* difficulty = qobject_cast<TForm2*>(&window))
        difficulty->Button8Click();
    else if (auto* appearance = qobject_cast<TForm3*>(&window))
        appearance->Button2Click();
    else
        window.close();
}

void PlayerComforts::BuildHowToPlay() {
    howToPlay_ = new HowToPlay(&window_.window);
    // Set before the signals are connected, so filling in the boxes does not count as the player's
    // choice.
    howToPlay_->ShowChoices(choices_);
    for (const ComfortChoiceRow& row : kComfortChoiceRows)
        if (QCheckBox* box = howToPlay_->ChoiceBox(row.field))
            connect(box, &QCheckBox::toggled, this,
                    [this, field = row.field](bool on) { SetChoice(field, on); });
    // The language is not an on/off choice, so it bypasses SetChoice and is only stored here. The
    // index is cast straight to LanguageChoice, so the items must stand in that enum's order.
    connect(howToPlay_->LanguageBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        ComfortChoices chosen = choices_;
        chosen.Language = static_cast<LanguageChoice>(index);
        if (chosen == choices_) return;
        choices_ = chosen;
        saved_.KeepChoices(choices_);
    });
    // Uses clicked, not toggled: setting the box from code does not emit it, so only a click
    // switches all the guides.
    connect(howToPlay_->EveryGuide, &QCheckBox::clicked, this, &PlayerComforts::SetEveryGuide);
    keys_.Watch(*howToPlay_, KeyPlace::Help);
    connect(howToPlay_, &QDialog::finished, this, &PlayerComforts::HowToPlayClosed);
}

void PlayerComforts::ShowHowToPlay() {
    OpenHowToPlay();
    CentreOver(*howToPlay_, window_.window);
}

void PlayerComforts::OpenHowToPlay() {
    if (!howToPlay_) BuildHowToPlay();
    // Filled in before adjustSize, so the window is sized for the scores it will show.
    ShowScores();
    howToPlay_->adjustSize();
    ShowAndRaise(*howToPlay_);
    // The help covers the board: a running game waits while it is read.
    if (window_.GameRuns() && !pace_.Paused()) {
        // TogglePause clears helpPaused_, so the flag is set after it. The other way round,
        // closing the help would leave the game paused.
        TogglePause();
        helpPaused_ = true;
    }
}

void PlayerComforts::ShowHowToPlayOnFirstRun() {
    // A player who reads Japanese meets the game as it always was; one who
    // does not is shown the way in, once.
    if (!firstRun_ || CurrentLanguage() != Language::English) return;
    firstRun_ = false;
    // This writes the choices file before the window appears, so a run that ends before the first
    // paint still counts as the first.
    SetChoice(&ComfortChoices::SawHowToPlay, true);
    const auto show = [this] {
        OpenHowToPlay();
        PlaceBeside(*howToPlay_, window_.window);
    };
    if (window_.PaintBox1.Painted())
        show();
    else
        connect(&window_.PaintBox1, &BoardSurface::FirstPainted, this, show, Qt::QueuedConnection);
}

void PlayerComforts::SetEveryGuide(bool on) {
    for (const ComfortChoiceRow& row : kComfortChoiceRows)
        if (row.group == ChoiceGroup::Guide) SetChoice(row.field, on);
}

// A game the help paused goes on, unless the window was put away meanwhile.
void PlayerComforts::HowToPlayClosed() {
    // Nothing to do if the player paused before the help opened or has used the pause since:
    // helpPaused_ is false in both cases.
    if (!helpPaused_) return;
    helpPaused_ = false;
    if (pace_.Paused() && !window_.window.isMinimized()) TogglePause();
}

void PlayerComforts::SetChoice(ComfortChoice field, bool on) {
    // Also ends the loop through the help window: ShowChoices may toggle a check box, whose signal
    // calls back here with the value already stored.
    if (choices_.*field == on) return;
    choices_.*field = on;
    saved_.KeepChoices(choices_);
    if (howToPlay_) howToPlay_->ShowChoices(choices_);
    TakeUp(field);
}

// Choices without a branch of their own end in FollowNotes, which works from the whole set of
// choices.
void PlayerComforts::TakeUp(ComfortChoice field) {
    if (field == &ComfortChoices::Muted)
        FollowMute();
    else if (field == &ComfortChoices::ShowLeak)
        notes_.FollowLeak(choices_);
    else if (field == &ComfortChoices::ShowSummary)
        ShowSummary();
    else
        FollowNotes();
    // Turned on, it keeps the present settings at once instead of waiting for the next start;
    // turned off, KeepSettings returns without writing.
    if (field == &ComfortChoices::RememberSettings) KeepSettings();
    // The best list of the next game is the day's board's or the difficulty's.
    if (field == &ComfortChoices::TodaysBoard) ShowScores();
}

void PlayerComforts::FollowMute() {
    window_.sound.SetMuted(choices_.Muted);
    window_.beeper.SetMuted(choices_.Muted);
    muteMark_.SetShown(choices_.Muted);
}

void PlayerComforts::SettingsChanged() {
    KeepSettings();
    notes_.SettingsChanged();
    if (choices_.ShowBestScore) FollowNotes();
    ShowScores();
}

void PlayerComforts::MoveCursor(int dx, int dy) {
    if (!window_.GameRuns() || HoldsPresses()) return;
    cursor_.Move(dx, dy);
}

void PlayerComforts::SkipPiece() {
    if (!HoldsPresses()) window_.BitBtn1.click();  // a disabled button takes no click
}

void PlayerComforts::PressAtCursor() {
    if (!window_.GameRuns() || HoldsPresses()) return;
    cursor_.Press();
    // A press from the keyboard runs game code too, so the phase is checked as after the window's
    // own handlers.
    FollowPhase();
}

// Into "遊び方", once it has been opened.
void PlayerComforts::ShowScores() {
    // Skipping loses nothing, since OpenHowToPlay calls this each time before it shows the window.
    if (!howToPlay_) return;
    const ScoreRecord list = ListNow();
    howToPlay_->ShowScores(BestOfList(saved_.Scores(), list), list);
}

}  // namespace dromly
