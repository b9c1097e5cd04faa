#pragma once
// A working folder that holds every picture the game can load, each file a
// plain colour of its own (the clown's and the dog's strips a colour per
// frame), so a test can tell which file was loaded and which frame is shown.

#include <string>

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "game/host.h"
#include "platform/problem_report.h"
#include "qt_printers.h"

class QWidget;

namespace dromly::test {

QRgb ColourOfFile(const std::string& file);
QRgb ClownFrameColour(int frame);
QRgb DogFrameColour(int frame);
// The file each of the main window's pictures is loaded from at start-up.
std::string DefaultFileOf(PictureId id);

class PictureFolder {
public:
    PictureFolder();   // writes every file and makes the folder current
    ~PictureFolder();  // goes back to where it was
    QString Path(const std::string& file) const;
    void Remove(const std::string& file) const;
    void Write(const std::string& file, const QByteArray& bytes) const;
    // In place of `file`: a pipe with no writer, a link to `target`, a folder.
    void MakePipe(const std::string& file) const;
    void MakeLink(const std::string& file, const QString& target) const;
    void MakeFolder(const std::string& file) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

class RecordingReporter final : public ProblemReporter {
public:
    void ReportUnreadableFiles(const QStringList& filesAndReasons) override {
        reports << filesAndReasons;
    }
    QList<QStringList> reports;
};

// The widget that Tab moves to from `from`.
QWidget* NextTabStop(QWidget* from);

}  // namespace dromly::test
