#include "window_host.h"

#include <QLabel>
#include <QPushButton>

#include "board_surface.h"
#include "platform/picture_file.h"
#include "tform1.h"
#include "ui/common/side_window.h"
#include "ui/side/tform2.h"
#include "ui/side/tform3.h"
#include "ui/side/tform4.h"

namespace dromly {

void WindowHost::DrawOnBoard(PictureId picture, Rect source, Rect dest) {
    form_.canvas_.DrawOnBoard(picture, source, dest);
}

void WindowHost::SetPenColour(Colour colour) {
    form_.canvas_.SetPenColour(colour);
}

void WindowHost::DrawLine(Point from, Point to) {
    form_.canvas_.DrawLine(from, to);
}

// The whole window, not the board alone: the toolkit's X platform sends a
// repaint of its whole picture of the window as it holds it, but first
// copies a part of it, such as the board, into a buffer of its own, which it
// then keeps at that size for the rest of the run (2 MiB, 8 MiB at twice the
// density). The board is asked as well: in fullscreen, the window's update
// alone left it unpainted.
void WindowHost::RepaintBoard() {
    form_.update();
    form_.PaintBox1->update();
}

// The celebration's pictures are read at its first frame, the first use of them.
void WindowHost::PastePicture(PictureId from, Rect source, PictureId into, Rect dest) {
    form_.LoadCelebrationPictures();
    form_.canvas_.PastePicture(from, source, into, dest);
}

void WindowHost::ShowCelebrationBackdrop() {
    form_.form4().DrawBackdrop(form_.pictures_[PictureId::CelebrationBackdrop].image());
}

bool WindowHost::LoadPicture(PictureId picture, const std::string& file) {
    return form_.LoadPicture(picture, file);
}

bool WindowHost::LoadResultPicture(const std::string& file) {
    const QString name = QString::fromStdString(file);
    QString problem;
    QImage picture = ReadPictureFile(name, kResultPictureSize, form_.pictures_.scale(), &problem);
    if (picture.isNull()) {
        form_.reporter().ReportUnreadableFiles({DescribeUnreadable(name, problem)});
        return false;
    }
    form_.ShowResultPicture(std::move(picture));
    return true;
}

void WindowHost::SetVisible(ControlId control, bool visible) {
    if (control == ControlId::Image1) form_.Image1->setVisible(visible);
}

void WindowHost::SetEnabled(ControlId control, bool enabled) {
    switch (control) {
        case ControlId::Button1: form_.Button1->setEnabled(enabled); break;
        case ControlId::BitBtn1: form_.BitBtn1->setEnabled(enabled); break;
        case ControlId::Button2: form_.Button2->setEnabled(enabled); break;
        case ControlId::PaintBox1: form_.PaintBox1->setEnabled(enabled); break;
        case ControlId::Image1: form_.Image1->setEnabled(enabled); break;
    }
}

void WindowHost::ShowWindow(WindowId window, bool shown) {
    // Only a window to be shown needs building; one never built is hidden already.
    QWidget* target = nullptr;
    switch (window) {
        case WindowId::Form2: target = shown ? &form_.form2() : form_.builtForm2(); break;
        case WindowId::Form3: target = shown ? &form_.form3() : form_.builtForm3(); break;
        case WindowId::Form4: target = shown ? &form_.form4() : form_.builtForm4(); break;
    }
    if (!target) return;
    if (shown)
        ShowAndRaise(*target);
    else
        target->hide();
}

void WindowHost::SetTimerInterval(TimerId timer, std::int32_t milliseconds) {
    form_.timer(timer).setInterval(milliseconds);
}

void WindowHost::SetTimerEnabled(TimerId timer, bool enabled) {
    QTimer& which = form_.timer(timer);
    if (enabled)
        which.start();
    else
        which.stop();
}

void WindowHost::Beep(BeepKind kind) {
    form_.Beep(kind);
}

void WindowHost::StartWaterSound() {
    form_.sound_.StartWaterSound();
}

void WindowHost::StopWaterSound() {
    form_.sound_.StopWaterSound();
}

}  // namespace dromly
