// The two little animations of the celebration window, pasted into its backdrop.
#include "game.h"

namespace dromly {

namespace {

constexpr std::int32_t kClownFrames = 7, kClownWidth = 45, kClownHeight = 87;
constexpr Point kClownPlace{130, 115};
constexpr std::int32_t kDogFrames = 3, kDogWidth = 64, kDogHeight = 70;
constexpr Point kDogPlace{260, 225};

}  // namespace

void Game::Timer3Timer() {
    ShowClownFrame();
}

void Game::Timer4Timer() {
    ShowDogFrame();
}

// The counter is wrapped before use and never reset, so a later celebration
// goes on with the frame after the last one shown.
void Game::ShowClownFrame() {
    if (ClownFrame > kClownFrames - 1 || ClownFrame < 0) ClownFrame = 0;
    host_.PastePicture(
        PictureId::ClownStrip,
        {kClownWidth * ClownFrame, 0, kClownWidth * (ClownFrame + 1), kClownHeight},
        PictureId::CelebrationBackdrop,
        {kClownPlace.x, kClownPlace.y, kClownPlace.x + kClownWidth, kClownPlace.y + kClownHeight});
    host_.ShowCelebrationBackdrop();
    ++ClownFrame;
}

void Game::ShowDogFrame() {
    if (DogFrame > kDogFrames - 1 || DogFrame < 0) DogFrame = 0;
    host_.PastePicture(
        PictureId::DogStrip, {kDogWidth * DogFrame, 0, kDogWidth * (DogFrame + 1), kDogHeight},
        PictureId::CelebrationBackdrop,
        {kDogPlace.x, kDogPlace.y, kDogPlace.x + kDogWidth, kDogPlace.y + kDogHeight});
    host_.ShowCelebrationBackdrop();
    ++DogFrame;
}

}  // namespace dromly
