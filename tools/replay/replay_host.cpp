/*
 * Takes the window's place for the rules by recording their calls instead of showing anything.
 * Drawing calls are appended to steps_ in order, and copies from the digit strips are also decoded
 * into score_. Setters keep just the latest value, while sounds gather in events_ until TakeEvents
 * empties it. Loading the BackBuffer picture restarts the drawing log.
 */
#include "replay_host.h"

#include <optional>

#include "game/panel_places.h"

namespace dromly::replay {

namespace {

bool IsDigitStrip(PictureId picture) {
    return picture == PictureId::ScoreDigits || picture == PictureId::NegativeScoreDigits;
}

}  // namespace

// Controls not named here start disabled, the default of enabled_. The intervals are merely
// stored: nothing in this class measures time.
ReplayHost::ReplayHost() {
    enabled_[Index(ControlId::Button1)] = true;
    enabled_[Index(ControlId::Button2)] = true;
    enabled_[Index(ControlId::Image1)] = true;
    timers_[Index(TimerId::Timer1)] = {false, 13000};
    timers_[Index(TimerId::Timer2)] = {true, 130};
    timers_[Index(TimerId::Timer3)] = {false, 100};
    timers_[Index(TimerId::Timer4)] = {false, 100};
}

void ReplayHost::DrawOnBoard(PictureId picture, Rect source, Rect dest) {
    if (IsDigitStrip(picture)) NoteScoreDigit(picture, source, dest);
    steps_.push_back(CopyStep{picture, source, dest});
}

// Reads the row back from where the glyphs land, so a dump shows what the
// player would see rather than what the rules meant to draw.
void ReplayHost::NoteScoreDigit(PictureId strip, Rect source, Rect dest) {
    const std::int32_t offset = dest.left - kScoreRowLeft;
    const std::int32_t place = offset / kScorePlacePitch;
    // The sign test matters: an offset of -kScorePlacePitch has remainder 0 too and would give
    // place -1 as an index. ScoreDigitPlace counts from 1, hence the + 1.
    const bool onPlace = offset >= 0 && offset % kScorePlacePitch == 0 && place < kScorePlaces &&
                         dest == ScoreDigitPlace(place + 1);
    if (!onPlace) return;
    // Glyphs lie side by side from the strip's left edge: left = 7 * kDigitWidth reads as 7, while
    // 10 * kDigitWidth or a left edge between two glyphs is stored as -1.
    const bool isGlyph = source.left >= 0 && source.left % kDigitWidth == 0 &&
                         source.left / kDigitWidth <= 9 && source.top == 0 &&
                         source.width() == kDigitWidth && source.height() == kDigitHeight;
    score_.drawn = true;
    score_.negative = strip == PictureId::NegativeScoreDigits;
    score_.digits[static_cast<std::size_t>(place)] = isGlyph ? source.left / kDigitWidth : -1;
}

void ReplayHost::SetPenColour(Colour colour) {
    steps_.push_back(PenStep{colour});
}

void ReplayHost::DrawLine(Point from, Point to) {
    steps_.push_back(LineStep{from, to});
}

bool ReplayHost::LoadPicture(PictureId picture, const std::string& file) {
    files_[Index(picture)] = file;
    if (picture != PictureId::BackBuffer) return true;
    // A fresh background covers all that was drawn on the old one; only the pen carries over.
    std::optional<PenStep> pen;
    // The last pen step wins. It is copied out because clear() destroys the steps.
    for (const DrawStep& step : steps_) {
        if (const auto* p = std::get_if<PenStep>(&step)) pen = *p;
    }
    steps_.clear();
    if (pen) steps_.push_back(*pen);
    return true;
}

bool ReplayHost::LoadResultPicture(const std::string& file) {
    resultFile_ = file;
    return true;
}

void ReplayHost::SetVisible(ControlId control, bool visible) {
    // Visibility calls for other controls are dropped.
    if (control == ControlId::Image1) resultVisible_ = visible;
}

void ReplayHost::SetEnabled(ControlId control, bool enabled) {
    enabled_[Index(control)] = enabled;
}

void ReplayHost::ShowWindow(WindowId window, bool shown) {
    if (window == WindowId::Form4) celebrationShown_ = shown;
}

void ReplayHost::SetTimerInterval(TimerId timer, std::int32_t milliseconds) {
    timers_[Index(timer)].interval = milliseconds;
}

void ReplayHost::SetTimerEnabled(TimerId timer, bool enabled) {
    timers_[Index(timer)].enabled = enabled;
}

// Shares events_ with the water sounds, so a dump shows both kinds in the order they happened.
void ReplayHost::Beep(BeepKind kind) {
    switch (kind) {
        case BeepKind::Ok: events_.push_back("ok"); break;
        case BeepKind::Bell: events_.push_back("bell"); break;
        case BeepKind::Warning: events_.push_back("warning"); break;
    }
}

std::string ReplayHost::ResultImage() const {
    // Hidden wins over a loaded file, and an empty name means that no result file was loaded yet.
    if (!resultVisible_) return "hidden";
    if (resultFile_.empty()) return "builtin";
    const std::string suffix = ".bmp";
    if (resultFile_.ends_with(suffix))
        return resultFile_.substr(0, resultFile_.size() - suffix.size());
    return resultFile_;
}

std::vector<std::string> ReplayHost::TakeEvents() {
    std::vector<std::string> taken;
    taken.swap(events_);
    return taken;
}

}  // namespace dromly::replay
