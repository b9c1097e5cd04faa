#pragma once
// A host on which nothing is drawn, shown or heard: the rules alone. Hosts
// that want part of the world back override just that part.

#include "game/host.h"

namespace dromly::bench {

class QuietHost : public GameHost {
public:
    void DrawOnBoard(PictureId, Rect, Rect) override {}
    void SetPenColour(Colour) override {}
    void DrawLine(Point, Point) override {}
    void RepaintBoard() override {}
    void PastePicture(PictureId, Rect, PictureId, Rect) override {}
    void ShowCelebrationBackdrop() override {}
    bool LoadPicture(PictureId, const std::string&) override { return true; }
    bool LoadResultPicture(const std::string&) override { return true; }
    void SetVisible(ControlId, bool) override {}
    void SetEnabled(ControlId, bool) override {}
    void ShowWindow(WindowId, bool) override {}
    void SetTimerInterval(TimerId, std::int32_t) override {}
    void SetTimerEnabled(TimerId, bool) override {}
    void Beep(BeepKind) override {}
    void StartWaterSound() override {}
    void StopWaterSound() override {}
};

}  // namespace dromly::bench
