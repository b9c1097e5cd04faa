/*
 * Turns the game's drawing and loading calls into lists that a test can read afterwards. Both
 * copying calls pass source and destination through Check before they record, and a bad rectangle
 * only adds a text to the faults: nothing stops or throws, so a test has to look at Faults()
 * itself. The loading calls note the file name first and then answer from the unreadable set.
 */
#include "fake_host.h"

#include "game/picture_sizes.h"

namespace dromly::testing {

namespace {

std::string Describe(Rect r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

}  // namespace

FakeHost::FakeHost() {
    visibleControl[Index(ControlId::Image1)] = true;
}

void FakeHost::Check(PictureId picture, Rect rect, const char* what) {
    const PictureSize size = ListedSize(picture);
    // Right and bottom are exclusive: in a picture 45 wide, right may be 45 but not 46. Empty and
    // reversed rectangles count as faults too.
    if (rect.left < 0 || rect.top < 0 || rect.right > size.width || rect.bottom > size.height ||
        rect.width() <= 0 || rect.height() <= 0)
        faults.push_back(std::string(what) + " " + Describe(rect) + " of picture " +
                         std::to_string(static_cast<int>(picture)));
}

void FakeHost::DrawOnBoard(PictureId picture, Rect source, Rect dest) {
    Check(picture, source, "source");
    Check(PictureId::BackBuffer, dest, "dest");
    if (source.width() != dest.width() || source.height() != dest.height())
        faults.push_back("scaled copy " + Describe(source) + " to " + Describe(dest));
    if (keepCopies) copies.push_back({picture, source, dest});
}

void FakeHost::PastePicture(PictureId from, Rect source, PictureId into, Rect dest) {
    Check(from, source, "paste source");
    Check(into, dest, "paste dest");
    pastes.push_back({from, source, dest});
}

bool FakeHost::LoadPicture(PictureId, const std::string& file) {
    loads.push_back(file);
    return !unreadable.contains(file);
}

bool FakeHost::LoadResultPicture(const std::string& file) {
    resultLoads.push_back(file);
    // Returning here leaves resultShown at the picture that loaded last.
    if (unreadable.contains(file)) return false;
    resultShown = file;
    return true;
}

void CreateWindowState(FakeHost& host) {
    host.SetEnabled(ControlId::Button1, true);
    host.SetEnabled(ControlId::Button2, true);
    host.SetTimerInterval(TimerId::Timer1, 13000);
    host.SetTimerInterval(TimerId::Timer2, 130);
    host.SetTimerEnabled(TimerId::Timer2, true);
    host.SetTimerInterval(TimerId::Timer3, 100);
    host.SetTimerInterval(TimerId::Timer4, 100);
}

}  // namespace dromly::testing
