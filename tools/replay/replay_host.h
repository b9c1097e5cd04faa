#pragma once
// The window as the replay sees it: it keeps what a dump prints (controls,
// timers, the result picture, the score row, the sounds) and a log of the
// board's drawing, from which a snapshot redraws the board surface.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/host.h"

namespace dromly::replay {

struct TimerState {
    bool enabled = false;
    std::int32_t interval = 0;
};

// What the six places of the score row show: digit 0..9 per place, or -1
// where a draw landed that is no glyph of the row.
struct ScoreRow {
    bool drawn = false;
    bool negative = false;
    std::array<int, 6> digits{};
};

// One drawing step on the board that a snapshot repeats.
struct CopyStep {
    PictureId picture;
    Rect source, dest;
};
struct PenStep {
    Colour colour;
};
struct LineStep {
    Point from, to;
};
using DrawStep = std::variant<CopyStep, PenStep, LineStep>;
using PictureFiles = std::array<std::string, kPictureCount>;

class ReplayHost final : public GameHost {
public:
    // The state the main window is created in.
    ReplayHost();

    void DrawOnBoard(PictureId picture, Rect source, Rect dest) override;
    void SetPenColour(Colour colour) override;
    void DrawLine(Point from, Point to) override;
    void RepaintBoard() override {}
    void PastePicture(PictureId, Rect, PictureId, Rect) override {}
    void ShowCelebrationBackdrop() override {}
    // Every file counts as read: a replay does not depend on the working
    // directory, only a snapshot does.
    bool LoadPicture(PictureId picture, const std::string& file) override;
    bool LoadResultPicture(const std::string& file) override;
    void SetVisible(ControlId control, bool visible) override;
    void SetEnabled(ControlId control, bool enabled) override;
    void ShowWindow(WindowId window, bool shown) override;
    void SetTimerInterval(TimerId timer, std::int32_t milliseconds) override;
    void SetTimerEnabled(TimerId timer, bool enabled) override;
    void Beep(BeepKind kind) override;
    void StartWaterSound() override { events_.push_back("water-on"); }
    void StopWaterSound() override { events_.push_back("water-off"); }

    bool Enabled(ControlId control) const { return enabled_[Index(control)]; }
    const TimerState& Timer(TimerId timer) const { return timers_[Index(timer)]; }
    // "builtin", "go", "ome" (the result file's name without ".bmp"), or "hidden".
    std::string ResultImage() const;
    bool CelebrationShown() const { return celebrationShown_; }
    const ScoreRow& Score() const { return score_; }
    // The sounds since the last call, in order.
    std::vector<std::string> TakeEvents();
    // The file each picture was last loaded from.
    const PictureFiles& Files() const { return files_; }
    // What was drawn on the board since the background was last loaded,
    // starting with the pen in use then.
    const std::vector<DrawStep>& DrawSteps() const { return steps_; }

private:
    template <typename Id>
    static std::size_t Index(Id id) {
        return static_cast<std::size_t>(id);
    }
    void NoteScoreDigit(PictureId strip, Rect source, Rect dest);

    std::array<bool, 5> enabled_{};
    bool resultVisible_ = true;
    std::string resultFile_;
    bool celebrationShown_ = false;
    std::array<TimerState, 4> timers_{};
    ScoreRow score_;
    std::vector<std::string> events_;
    PictureFiles files_;
    std::vector<DrawStep> steps_;
};

}  // namespace dromly::replay
