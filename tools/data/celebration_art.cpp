// The celebration pictures: the frames are the scene's own pixels at the
// animal's place with the animal drawn over them.

#include "art_kit.h"
#include "board_layout.h"
#include "celebration.h"
#include "pictures.h"

namespace dromly::art {

namespace {

using DrawFrame = void (*)(QPainter&, int);

QImage Strip(const QRect& place, int frames, DrawFrame draw) {
    const QImage scene = CelebrationScene();
    const QImage behind = CopyOf(scene, place);
    QImage strip = NewPicture(place.width() * frames, place.height(), Qt::black);
    QPainter painter(&strip);
    SmoothPainter(painter);
    for (int f = 0; f < frames; ++f) {
        painter.save();
        painter.translate(f * place.width(), 0);
        painter.drawImage(0, 0, behind);
        // The frame's outer ring stays the scene's own, so pasting shows no seam.
        painter.setClipRect(1, 1, place.width() - 2, place.height() - 2);
        draw(painter, f);
        painter.restore();
    }
    return strip;
}

}  // namespace

QImage ClownStrip() {
    return Strip(kClownPlace, kClownFrames, DrawClown);
}

QImage DogStrip() {
    return Strip(kDogPlace, kDogFrames, DrawDog);
}

QImage CelebrationBackdrop(Words words) {
    // It already holds the first frames, as it will after the first ticks.
    QImage backdrop = CelebrationScene(words);
    QPainter painter(&backdrop);
    painter.drawImage(kClownPlace.topLeft(),
                      CopyOf(ClownStrip(), QRect(QPoint(0, 0), kClownPlace.size())));
    painter.drawImage(kDogPlace.topLeft(),
                      CopyOf(DogStrip(), QRect(QPoint(0, 0), kDogPlace.size())));
    return backdrop;
}

}  // namespace dromly::art
