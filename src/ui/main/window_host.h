#pragma once
// The game's host in the real window: pictures drawn into BackBuffer and
// shown by the board surface, real timers, controls, windows and sounds.

#include "game/host.h"

namespace dromly {

class TForm1;

class WindowHost final : public GameHost {
public:
    explicit WindowHost(TForm1& form) : form_(form) {}

    void DrawOnBoard(PictureId picture, Rect source, Rect dest) override;
    void SetPenColour(Colour colour) override;
    void DrawLine(Point from, Point to) override;
    void RepaintBoard() override;
    void PastePicture(PictureId from, Rect source, PictureId into, Rect dest) override;
    void ShowCelebrationBackdrop() override;
    bool LoadPicture(PictureId picture, const std::string& file) override;
    bool LoadResultPicture(const std::string& file) override;
    void SetVisible(ControlId control, bool visible) override;
    void SetEnabled(ControlId control, bool enabled) override;
    void ShowWindow(WindowId window, bool shown) override;
    void SetTimerInterval(TimerId timer, std::int32_t milliseconds) override;
    void SetTimerEnabled(TimerId timer, bool enabled) override;
    void Beep(BeepKind kind) override;
    void StartWaterSound() override;
    void StopWaterSound() override;

private:
    TForm1& form_;
};

}  // namespace dromly
