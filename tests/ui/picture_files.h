#pragma once
// A working directory holding every picture the main window loads, each a
// plain colour of its own at its listed size, so tests can tell them apart.

#include <QDir>
#include <QRgb>
#include <QString>
#include <QTemporaryDir>

#include <string>

#include "game/host.h"
#include "platform/problem_report.h"

namespace dromly::test {

QRgb ColourOf(PictureId id);
// The file each picture is loaded from at start-up.
std::string DefaultFileOf(PictureId id);

class PictureFolder {
public:
    PictureFolder();   // writes every file and makes the folder current
    ~PictureFolder();  // goes back to where it was
    QString Path(const std::string& file) const;
    void Remove(const std::string& file) const;
    void Write(const std::string& file, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

class RecordingReporter final : public ProblemReporter {
public:
    void ReportUnreadableFiles(const QStringList& filesAndReasons) override { reports << filesAndReasons; }
    QList<QStringList> reports;
};

}  // namespace dromly::test
