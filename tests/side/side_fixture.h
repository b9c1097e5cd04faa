#pragma once
// The four windows of a run, over a working folder that holds every picture
// the game can load, each file a plain colour of its own (the clown's and the
// dog's strips a colour per frame), so a test can tell which file was loaded
// and which frame is shown.

#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

#include "platform/problem_report.h"
#include "ui/main/tform1.h"
#include "ui/side/tform2.h"
#include "ui/side/tform3.h"
#include "ui/side/tform4.h"

namespace dromly::test {

QRgb ColourOfFile(const std::string& file);
QRgb ClownFrameColour(int frame);
QRgb DogFrameColour(int frame);

class PictureFolder {
public:
    PictureFolder();   // writes every file and makes the folder current
    ~PictureFolder();  // goes back to where it was
    void Remove(const std::string& file) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

class RecordingReporter final : public ProblemReporter {
public:
    void ReportUnreadableFiles(const QStringList& filesAndReasons) override { reports << filesAndReasons; }
    QList<QStringList> reports;
};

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
// The widget that Tab moves to from `from`.
QWidget* NextTabStop(QWidget* from);
// The colour the window itself shows at (x, y), as it paints now.
QRgb ShownPixel(QWidget& window, int x, int y);

}  // namespace dromly::test
