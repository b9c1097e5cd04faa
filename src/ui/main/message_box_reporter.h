#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/problem_report.h"

namespace dromly {

// Reports unreadable files in a message box captioned with the application's
// title. The box is shown without a nested event loop, so no game handler
// ever runs inside another.
class MessageBoxReporter final : public ProblemReporter {
public:
    explicit MessageBoxReporter(QWidget* parent) : parent_(parent) {}
    void ReportUnreadableFiles(const QStringList& filesAndReasons) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace dromly
