// A window moved to a screen of another device pixel ratio paints its own
// pictures anew at that ratio. Run on two offscreen screens, of ratio 1 and 2.
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "side_fixture.h"

namespace dromly::test {
namespace {

QScreen* ScreenOfRatio(double ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

void MoveTo(QWidget& window, QScreen* screen) {
    window.windowHandle()->setScreen(screen);
    QCoreApplication::processEvents();
}

TEST(ScreenChange, TheWindowsOwnPicturesArePaintedAnewAtTheNewRatio) {
    QScreen* plain = ScreenOfRatio(1);
    QScreen* dense = ScreenOfRatio(2);
    if (!plain || !dense) GTEST_SKIP() << "needs a screen of ratio 1 and one of ratio 2";
    SideWindows w;
    w.form2.show();
    w.form3.show();
    for (QWidget* window : {static_cast<QWidget*>(&w.form1), static_cast<QWidget*>(&w.form2),
                            static_cast<QWidget*>(&w.form3)})
        MoveTo(*window, plain);
    EXPECT_EQ(w.form2.Image1->pixmap().devicePixelRatio(), 1);

    for (QWidget* window : {static_cast<QWidget*>(&w.form1), static_cast<QWidget*>(&w.form2),
                            static_cast<QWidget*>(&w.form3)})
        MoveTo(*window, dense);
    EXPECT_EQ(w.form2.Image1->pixmap().devicePixelRatio(), 2);
    EXPECT_EQ(w.form2.Image1->pixmap().size(), QSize(588, 432));
    EXPECT_EQ(w.form3.Image1->pixmap().devicePixelRatio(), 2);
    EXPECT_EQ(w.form1.Image1->pixmap().devicePixelRatio(), 2);  // the result picture, rescaled

    MoveTo(w.form2, plain);
    EXPECT_EQ(w.form2.Image1->pixmap().devicePixelRatio(), 1);
    EXPECT_EQ(w.form2.Image1->pixmap().size(), QSize(294, 216));
}

}  // namespace
}  // namespace dromly::test
