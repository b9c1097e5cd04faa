#include "board_canvas.h"

#include <algorithm>

namespace dromly {

BoardCanvas::BoardCanvas(PictureSet& pictures, BoardDamageListener* listener)
    : pictures_(pictures), listener_(listener) {}

// A copy that changes no pixel (a digit of the score that stays) asks for no
// repaint: the screen shows those pixels already.
void BoardCanvas::DrawOnBoard(PictureId picture, Rect source, Rect dest) {
    bool changed = pictures_[PictureId::BackBuffer].CopyRect(pictures_[picture], source, dest);
    if (mirror_)
        changed |= (*mirror_)[PictureId::BackBuffer].CopyRect((*mirror_)[picture], source, dest);
    if (changed) Changed(dest);
}

void BoardCanvas::DrawLine(Point from, Point to) {
    pictures_[PictureId::BackBuffer].DrawLine(from, to, pen_);
    if (mirror_) (*mirror_)[PictureId::BackBuffer].DrawLine(from, to, pen_);
    // The line never reaches `to`, but a rectangle that includes it is still exact enough.
    Changed({std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1,
             std::max(from.y, to.y) + 1});
}

void BoardCanvas::PastePicture(PictureId from, Rect source, PictureId into, Rect dest) {
    bool changed = pictures_[into].CopyRect(pictures_[from], source, dest);
    if (mirror_) changed |= (*mirror_)[into].CopyRect((*mirror_)[from], source, dest);
    if (changed && into == PictureId::BackBuffer) Changed(dest);
}

void BoardCanvas::Changed(Rect area) {
    if (listener_ && area.width() > 0 && area.height() > 0) listener_->BoardChanged(area);
}

}  // namespace dromly
