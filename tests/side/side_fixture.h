#pragma once
// The four windows of a run, over a folder of plain-coloured pictures.

#include <QRgb>

#include "picture_folder.h"
#include "ui/main/tform1.h"
#include "ui/side/tform2.h"
#include "ui/side/tform3.h"
#include "ui/side/tform4.h"

namespace dromly::test {

// Form1 shown and past its start-up tick, the side windows attached and hidden.
struct SideWindows {
    SideWindows();

    PictureFolder folder;
    RecordingReporter reporter;
    int beeps = 0;  // the side windows' OK beeps
    TForm1 form1{&reporter};
    TForm2 form2{form1, [this] { ++beeps; }};
    TForm3 form3{form1, [this] { ++beeps; }};
    TForm4 form4{form1};
};

// The colour a picture of the main window shows at (x, y).
QRgb PixelOf(TForm1& form1, PictureId id, int x = 1, int y = 1);
// The colour the window itself shows at (x, y), as it paints now.
QRgb ShownPixel(QWidget& window, int x, int y);

}  // namespace dromly::test
