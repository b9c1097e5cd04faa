#pragma once
// How the game tells the player that a file could not be used. The window
// shows a message box that never blocks; tests record what was said.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "player_language.h"

namespace dromly {

class ProblemReporter {
public:
    virtual ~ProblemReporter() = default;
    // One entry per file: its name and why it could not be read.
    virtual void ReportUnreadableFiles(const QStringList& filesAndReasons) = 0;
};

// "name.bmp（ファイルがありません）", given the picture's file and the reason
// as its reader wrote it (bmp_file.h); the name is the file read in the
// language the game speaks, and the reason is in that language too.
inline QString DescribeUnreadable(const QString& file, const QString& reason) {
    return QCoreApplication::translate("dromly::ProblemReport", "%1（%2）")
        .arg(PictureFileInLanguage(file),
             QCoreApplication::translate("dromly::BmpFile", reason.toUtf8().constData()));
}

}  // namespace dromly
