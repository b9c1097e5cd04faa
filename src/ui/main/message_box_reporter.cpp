#include "message_box_reporter.h"

#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "app_title.h"

namespace dromly {

MessageBoxReporter::MessageBoxReporter(QWidget* mainWindow) : mainWindow_(mainWindow) {}

MessageBoxReporter::~MessageBoxReporter() {
    if (mainWindow_) mainWindow_->removeEventFilter(this);
}

void MessageBoxReporter::ReportUnreadableFiles(const QStringList& filesAndReasons) {
    if (filesAndReasons.isEmpty()) return;
    if (!box_) {
        box_ = new QMessageBox(QMessageBox::Warning, kApplicationTitle, {}, QMessageBox::Ok,
                               mainWindow_);
        box_->setAttribute(Qt::WA_DeleteOnClose);
        box_->setWindowModality(Qt::NonModal);
        box_->setTextFormat(Qt::PlainText);  // a file name is never markup
        // Closed, it deletes itself later; the next failure starts a new box at once.
        connect(box_, &QDialog::finished, this, [this] {
            box_ = nullptr;
            listed_.clear();
        });
    }
    // The same failure again (a missing background at every Start) is listed once.
    for (const QString& entry : filesAndReasons)
        if (!listed_.contains(entry)) listed_ << entry;
    box_->setText(tr("次の画像ファイルを読み込めませんでした。") + QStringLiteral("\n\n") +
                  listed_.join(QLatin1Char('\n')));
    // The start-up pictures are read before the main window is shown. The
    // box waits until the main window is on the screen: a window manager
    // maps a new window over the ones already there, so a box mapped first
    // would end up beneath the main window, or alone on the screen.
    if (MainWindowOnScreen())
        ShowOverMainWindow();
    else
        WaitForMainWindow();
}

bool MessageBoxReporter::MainWindowOnScreen() const {
    return !mainWindow_ ||
           (mainWindow_->windowHandle() && mainWindow_->windowHandle()->isExposed());
}

// The main window's own window exists from its first showing on; the
// window system's exposure of it comes after the map.
void MessageBoxReporter::WaitForMainWindow() {
    mainWindow_->installEventFilter(this);
    if (QWindow* window = mainWindow_->windowHandle()) window->installEventFilter(this);
}

bool MessageBoxReporter::eventFilter(QObject* watched, QEvent* event) {
    if (mainWindow_ && watched == mainWindow_ && event->type() == QEvent::Show) {
        if (QWindow* window = mainWindow_->windowHandle()) window->installEventFilter(this);
    } else if (event->type() == QEvent::Expose && MainWindowOnScreen()) {
        watched->removeEventFilter(this);
        if (mainWindow_) mainWindow_->removeEventFilter(this);
        // After the exposure has been handled, so the main window is painted
        // beneath the box.
        QTimer::singleShot(0, this, &MessageBoxReporter::ShowOverMainWindow);
    }
    return QObject::eventFilter(watched, event);
}

void MessageBoxReporter::ShowOverMainWindow() {
    if (!box_) return;
    box_->show();
    box_->adjustSize();  // the list may have grown since it was last shown
    if (mainWindow_) {
        QRect frame = box_->frameGeometry();
        frame.moveCenter(mainWindow_->frameGeometry().center());
        box_->move(frame.topLeft());
    }
    // Shown again while already up (a later failure), it comes back to the front.
    box_->raise();
    box_->activateWindow();
}

}  // namespace dromly
