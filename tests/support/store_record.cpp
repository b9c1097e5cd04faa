#include "store_record.h"

#include <ctime>
#include <xcb/xcb.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

namespace dromly::test {
namespace {

double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The requests the window's copy to the screen makes, by the sequence numbers
// of two no-ops around it.
std::int64_t RequestsOfCopy(xcb_connection_t* connection, QWidget& window) {
    const unsigned int before = xcb_no_operation(connection).sequence;
    window.backingStore()->flush(QRegion(window.rect()), window.windowHandle());
    const unsigned int after = xcb_no_operation(connection).sequence;
    return static_cast<std::int64_t>(after - before) - 1;
}

}  // namespace

StoreRecord SendStoreRecord(QWidget& window) {
    // The offscreen platform answers for X too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection() ||
        !window.backingStore() || !window.windowHandle())
        return {};
    StoreRecord record;
    const double start = ThreadMicroseconds();
    const std::int64_t withRecord = RequestsOfCopy(x11->connection(), window);
    record.sendMicroseconds = ThreadMicroseconds() - start;
    record.rects = withRecord - RequestsOfCopy(x11->connection(), window);
    xcb_flush(x11->connection());
    return record;
}

}  // namespace dromly::test
