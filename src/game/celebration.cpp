// The two little animations of the celebration window, pasted into its backdrop.
#include "celebration_strips.h"
#include "game.h"

namespace dromly {

namespace {

// The counter is wrapped before use and never reset, so a later celebration
// goes on with the frame after the last one shown.
void ShowFrame(GameHost& host, const AnimationStrip& strip, std::int32_t& frame) {
    if (frame > strip.frames - 1 || frame < 0) frame = 0;
    const Point at = strip.place;
    host.PastePicture(
        strip.picture, {strip.width * frame, 0, strip.width * (frame + 1), strip.height},
        PictureId::CelebrationBackdrop, {at.x, at.y, at.x + strip.width, at.y + strip.height});
    host.ShowCelebrationBackdrop();
    ++frame;
}

}  // namespace

void Game::Timer3Timer() {
    ShowClownFrame();
}

void Game::Timer4Timer() {
    ShowDogFrame();
}

void Game::ShowClownFrame() {
    ShowFrame(host_, kClownAnimation, ClownFrame);
}

void Game::ShowDogFrame() {
    ShowFrame(host_, kDogAnimation, DogFrame);
}

}  // namespace dromly
