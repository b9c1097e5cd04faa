#include "side_fixture.h"

#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace dromly::test {

SideWindows::SideWindows() {
    form1.AttachSideWindows(&form2, &form3, &form4);
    form1.show();
    // The start-up tick ends the game that never began; let it pass first.
    if (!QTest::qWaitFor([this] { return !form1.Timer2.isActive(); }, 2000))
        ADD_FAILURE() << "the start-up tick did not come";
}

QRgb PixelOf(TForm1& form1, PictureId id, int x, int y) {
    return form1.pictures()[id].image().pixel(x, y);
}

QRgb ShownPixel(QWidget& window, int x, int y) {
    return window.grab().toImage().pixel(x, y) | 0xff000000u;
}

}  // namespace dromly::test
