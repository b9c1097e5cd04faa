#pragma once
// Everything the rules do to the outside world goes through this one interface:
// the window layer implements it with real pictures, timers and sounds, the
// replay tool and the tests with recording fakes.

#include <cstdint>
#include <string>

namespace dromly {

// Right and bottom lie one pixel beyond the area.
struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    constexpr std::int32_t width() const { return right - left; }
    constexpr std::int32_t height() const { return bottom - top; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    std::int32_t x = 0, y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// The twelve pictures of the main window, in the order the window loads them.
enum class PictureId {
    BackBuffer,
    StageBadge2,
    StageBadge3,
    PipeSheet,
    FixedPipeSheet,
    SourceSheet,
    ScoreDigits,
    NegativeScoreDigits,
    ObstacleImage,
    ClownStrip,
    DogStrip,
    CelebrationBackdrop,
};
inline constexpr int kPictureCount = 12;

// The three event sounds: Start and the acting buttons, a press that lays
// nothing, and every game end.
enum class BeepKind { Ok, Bell, Warning };

enum class TimerId { Timer1, Timer2, Timer3, Timer4 };

enum class ControlId { Button1, BitBtn1, Button2, PaintBox1, Image1 };

enum class WindowId { Form2, Form3, Form4 };

class GameHost {
public:
    virtual ~GameHost() = default;

    // Copies `source` of a picture 1:1 onto `dest` of the board surface; the
    // surface shows what BackBuffer holds, so this is one draw into BackBuffer.
    virtual void DrawOnBoard(PictureId picture, Rect source, Rect dest) = 0;
    // The pen of the board surface and of BackBuffer.
    virtual void SetPenColour(Colour colour) = 0;
    // A classic line-to on the board: from `from` towards `to`, without the
    // end point's own pixel.
    virtual void DrawLine(Point from, Point to) = 0;
    // Shows the whole of BackBuffer on the board surface again.
    virtual void RepaintBoard() = 0;

    // Copies `source` of one picture 1:1 onto `dest` of another.
    virtual void PastePicture(PictureId from, Rect source, PictureId into, Rect dest) = 0;
    // Draws the whole celebration backdrop onto the celebration window at (0, 0).
    virtual void ShowCelebrationBackdrop() = 0;

    // Loads a picture from a BMP file in the working directory. On failure the
    // host reports the file to the player, keeps the previous picture and
    // returns false.
    virtual bool LoadPicture(PictureId picture, const std::string& file) = 0;
    // Loads the result picture (Image1) from a file; false as above.
    virtual bool LoadResultPicture(const std::string& file) = 0;

    virtual void SetVisible(ControlId control, bool visible) = 0;
    virtual void SetEnabled(ControlId control, bool enabled) = 0;
    virtual void ShowWindow(WindowId window, bool shown) = 0;

    virtual void SetTimerInterval(TimerId timer, std::int32_t milliseconds) = 0;
    virtual void SetTimerEnabled(TimerId timer, bool enabled) = 0;

    virtual void Beep(BeepKind kind) = 0;
    virtual void StartWaterSound() = 0;
    virtual void StopWaterSound() = 0;
};

}  // namespace dromly
