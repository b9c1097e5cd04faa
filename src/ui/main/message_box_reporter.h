#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/problem_report.h"

class QMessageBox;

namespace dromly {

// Reports unreadable files in one message box captioned with the
// application's title, over the main window. While the box is shown, later
// failures add their files to it instead of opening another; once closed,
// the next failure opens it again. The box never blocks: it has no nested
// event loop, so no game handler ever runs inside another, and the game
// stays usable while it is shown.
class MessageBoxReporter final : public QObject, public ProblemReporter {
    Q_OBJECT
public:
    explicit MessageBoxReporter(QWidget* mainWindow);
    ~MessageBoxReporter() override;
    void ReportUnreadableFiles(const QStringList& filesAndReasons) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MainWindowOnScreen() const;
    void WaitForMainWindow();
    void ShowOverMainWindow();

    QPointer<QWidget> mainWindow_;
    QPointer<QMessageBox> box_;
    QStringList listed_;
};

}  // namespace dromly
