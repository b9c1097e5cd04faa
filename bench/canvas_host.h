#pragma once
// The game's host with the window's drawing code and nothing else: what
// the rules draw lands in BackBuffer through the same canvas, and no widget
// is told of it. Measures the game's own share of a tick.

#include "platform/board_canvas.h"
#include "platform/picture_set.h"
#include "quiet_host.h"

namespace dromly::bench {

class CanvasHost final : public QuietHost {
public:
    CanvasHost() {
        pictures_.Load(PictureId::ScoreDigits, "as_dig_g.bmp", nullptr);
        pictures_.Load(PictureId::NegativeScoreDigits, "as_dig.bmp", nullptr);
    }

    void DrawOnBoard(PictureId picture, Rect source, Rect dest) override {
        canvas_.DrawOnBoard(picture, source, dest);
    }
    void SetPenColour(Colour colour) override { canvas_.SetPenColour(colour); }
    void DrawLine(Point from, Point to) override { canvas_.DrawLine(from, to); }
    void PastePicture(PictureId from, Rect source, PictureId into, Rect dest) override {
        canvas_.PastePicture(from, source, into, dest);
    }
    bool LoadPicture(PictureId picture, const std::string& file) override {
        return pictures_.Load(picture, file, nullptr);
    }

private:
    PictureSet pictures_;
    BoardCanvas canvas_{pictures_};
};

}  // namespace dromly::bench
