#pragma once
// The pieces of the celebration: the scene behind the animals, and the two
// animals drawn frame by frame into their own places (origin at the frame's
// top-left corner).

#include <QImage>
#include <QPainter>

#include "pictures.h"

namespace dromly::art {

// The backdrop without the animals; the frames are cut from it, so that a
// frame pasted at its place joins the backdrop without a seam. The headline
// lies above the animals' places, so the frames are the same in any words.
QImage CelebrationScene(Words words = Words::Japanese);

void DrawClown(QPainter& painter, int frame);  // 45 x 87, frames 0..6
void DrawDog(QPainter& painter, int frame);    // 64 x 70, frames 0..2

}  // namespace dromly::art
