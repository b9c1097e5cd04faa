#pragma once
// The drawing half of the game's host, on the pictures: whatever the rules
// draw "on the board" lands in BackBuffer, which the board surface shows.
// Shared by the window and the replay tool, so both draw the same pixels.

#include "game/host.h"
#include "picture_set.h"

namespace dromly {

// Told of every board rectangle that changed, so a widget can repaint just that.
class BoardDamageListener {
public:
    virtual ~BoardDamageListener() = default;
    virtual void BoardChanged(Rect area) = 0;
};

class BoardCanvas {
public:
    explicit BoardCanvas(PictureSet& pictures, BoardDamageListener* listener = nullptr);

    void DrawOnBoard(PictureId picture, Rect source, Rect dest);
    void SetPenColour(Colour colour) { pen_ = colour; }
    void DrawLine(Point from, Point to);
    void PastePicture(PictureId from, Rect source, PictureId into, Rect dest);

    const Picture& BackBuffer() const { return pictures_[PictureId::BackBuffer]; }

    // While set, everything is drawn on `mirror` too: the same pictures at
    // another scale, shown instead for a while (a fullscreen window).
    void SetMirror(PictureSet* mirror) { mirror_ = mirror; }

private:
    void Changed(Rect area);

    PictureSet& pictures_;
    PictureSet* mirror_ = nullptr;
    BoardDamageListener* listener_;
    Colour pen_{};  // black until Start chooses the water's blue
};

}  // namespace dromly
