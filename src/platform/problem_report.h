#pragma once
// How the game tells the player that a file could not be used. The window
// shows a message box that never blocks; tests record what was said.

#include <QString>
#include <QStringList>

namespace dromly {

class ProblemReporter {
public:
    virtual ~ProblemReporter() = default;
    // One entry per file: its name and why it could not be read.
    virtual void ReportUnreadableFiles(const QStringList& filesAndReasons) = 0;
};

// "name.bmp（ファイルがありません）"
inline QString DescribeUnreadable(const QString& file, const QString& reason) {
    return file + QStringLiteral("（") + reason + QStringLiteral("）");
}

}  // namespace dromly
