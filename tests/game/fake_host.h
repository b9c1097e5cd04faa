#pragma once
// A host that records what the rules do to the window, checks that every copy
// stays inside its pictures, and can be told that a file is unreadable.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/host.h"

namespace dromly::testing {

struct BoardCopy {
    PictureId picture;
    Rect source, dest;
};

struct Line {
    Point from, to;
    Colour pen;
};

class FakeHost final : public GameHost {
public:
    FakeHost();

    void DrawOnBoard(PictureId picture, Rect source, Rect dest) override;
    void SetPenColour(Colour colour) override { pen = colour; }
    void DrawLine(Point from, Point to) override { lines.push_back({from, to, pen}); }
    void RepaintBoard() override { ++repaints; }
    void PastePicture(PictureId from, Rect source, PictureId into, Rect dest) override;
    void ShowCelebrationBackdrop() override { ++backdropShows; }
    bool LoadPicture(PictureId picture, const std::string& file) override;
    bool LoadResultPicture(const std::string& file) override;
    void SetVisible(ControlId control, bool visible) override {
        visibleControl[Index(control)] = visible;
    }
    void SetEnabled(ControlId control, bool enabled) override {
        enabledControl[Index(control)] = enabled;
    }
    void ShowWindow(WindowId window, bool shown) override { shownWindow[Index(window)] = shown; }
    void SetTimerInterval(TimerId timer, std::int32_t ms) override { interval[Index(timer)] = ms; }
    void SetTimerEnabled(TimerId timer, bool on) override { running[Index(timer)] = on; }
    void Beep(BeepKind kind) override { beeps.push_back(kind); }
    void StartWaterSound() override {
        ++waterStarts;
        waterPlaying = true;
    }
    void StopWaterSound() override {
        ++waterStops;
        waterPlaying = false;
    }

    bool Enabled(ControlId c) const { return enabledControl[Index(c)]; }
    bool Visible(ControlId c) const { return visibleControl[Index(c)]; }
    bool Shown(WindowId w) const { return shownWindow[Index(w)]; }
    bool Running(TimerId t) const { return running[Index(t)]; }
    std::int32_t Interval(TimerId t) const { return interval[Index(t)]; }
    // Every copy whose rectangles left their pictures, as readable text.
    const std::vector<std::string>& Faults() const { return faults; }
    void ForgetDrawing() {
        copies.clear();
        pastes.clear();
        lines.clear();
    }

    // Files that fail to load.
    std::set<std::string> unreadable;
    // Long runs check the copies as they come and need not keep them.
    bool keepCopies = true;

    std::vector<BoardCopy> copies;
    std::vector<BoardCopy> pastes;  // into the celebration backdrop
    std::vector<Line> lines;
    std::vector<BeepKind> beeps;
    std::vector<std::string> loads;        // files asked for, also those that failed
    std::vector<std::string> resultLoads;  // likewise for the result picture
    std::string resultShown = "builtin";
    Colour pen{};
    int repaints = 0, backdropShows = 0, waterStarts = 0, waterStops = 0;
    bool waterPlaying = false;

private:
    template <typename Id>
    static std::size_t Index(Id id) {
        return static_cast<std::size_t>(id);
    }
    void Check(PictureId picture, Rect rect, const char* what);

    std::array<bool, 5> enabledControl{};
    std::array<bool, 5> visibleControl{};
    std::array<bool, 3> shownWindow{};
    std::array<bool, 4> running{};
    std::array<std::int32_t, 4> interval{};
    std::vector<std::string> faults;
};

// The window as created: Start and Settings usable, the water timer running.
void CreateWindowState(FakeHost& host);

}  // namespace dromly::testing
