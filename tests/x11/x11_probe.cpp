// Run under Xvfb on the xcb platform: each side window names the main window
// in WM_TRANSIENT_FOR and asks to be left off the task bar and the pager,
// every time it is shown; the main window keeps its task-bar entry. Every
// window carries the game's icon. The water's ticks reach the server.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>
#include <xcb/xcb.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>

#include "backing_store_image.h"
#include "platform/japanese_fonts.h"
#include "private_user_folders.h"
#include "side_fixture.h"
#include "ui/main/board_surface.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        Connection(), xcb_intern_atom(Connection(), 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

std::vector<std::uint32_t> Property(QWidget& window, xcb_atom_t property, xcb_atom_t type) {
    std::vector<std::uint32_t> values;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        Connection(), xcb_get_property(Connection(), 0, id, property, type, 0, 64), nullptr);
    if (reply && reply->format == 32) {
        const auto* held = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(held, held + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// _NET_WM_ICON: one picture after another, each its width, its height and
// then its pixels, 32-bit ARGB a value, row by row.
std::map<int, QImage> IconsOf(QWidget& window) {
    std::map<int, QImage> icons;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        Connection(),
        xcb_get_property(Connection(), 0, id, Atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0, 1 << 20),
        nullptr);
    if (reply && reply->format == 32) {
        const auto* at = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        const auto* end = at + xcb_get_property_value_length(reply) / 4;
        while (end - at >= 2) {
            const int width = static_cast<int>(at[0]), height = static_cast<int>(at[1]);
            at += 2;
            if (width <= 0 || height <= 0 || end - at < std::ptrdiff_t{width} * height) break;
            QImage image(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y)
                std::memcpy(image.scanLine(y), at + std::ptrdiff_t{y} * width, width * 4u);
            at += std::ptrdiff_t{width} * height;
            icons[width] = image;
        }
    }
    std::free(reply);
    return icons;
}

bool Has(const std::vector<std::uint32_t>& values, std::uint32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

TEST(UnderX, SideWindowsAreTransientForTheMainWindowAndOffTheTaskBar) {
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
    SideWindows w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form1));
    const xcb_atom_t state = Atom("_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = Atom("_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = Atom("_NET_WM_STATE_SKIP_PAGER");
    EXPECT_FALSE(Has(Property(w.form1, state, XCB_ATOM_ATOM), skipTaskbar));

    QWidget* const sides[] = {&w.form2, &w.form3, &w.form4};
    for (int round = 1; round <= 2; ++round) {  // shown again after being hidden
        for (QWidget* side : sides) {
            SCOPED_TRACE(testing::Message()
                         << side->metaObject()->className() << " round " << round);
            side->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(side));
            const auto transientFor = Property(*side, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
            ASSERT_EQ(transientFor.size(), 1u);
            EXPECT_EQ(transientFor[0], static_cast<std::uint32_t>(w.form1.winId()));
            const auto states = Property(*side, state, XCB_ATOM_ATOM);
            EXPECT_TRUE(Has(states, skipTaskbar));
            EXPECT_TRUE(Has(states, skipPager));
            EXPECT_TRUE(Has(states, Atom("_NET_WM_STATE_ABOVE")));  // the toolkit's own kept
            side->hide();
            // Withdrawn, the window loses its state, as a window manager would drop it.
            xcb_delete_property(Connection(), static_cast<xcb_window_t>(side->winId()), state);
            xcb_flush(Connection());
        }
    }
}

// The installed icons' own pictures, at each size up to 128, once the main
// window has painted; the side windows then carry the same.
TEST(UnderX, EveryWindowCarriesTheGameIcon) {
    SideWindows w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form1));
    ASSERT_TRUE(WaitUntil([&] { return !IconsOf(w.form1).empty(); }, 5000));
    const std::map<int, QImage> icons = IconsOf(w.form1);
    std::vector<int> sizes;
    for (const auto& [size, image] : icons) {
        sizes.push_back(size);
        SCOPED_TRACE(size);
        const QImage installed =
            QImage(QStringLiteral(DROMLY_ICONS_DIR "/%1x%1/apps/org.dromly.Dromly.png").arg(size))
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(installed.isNull());
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image == installed) << "the window's icon is not the installed picture";
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 64, 128}));

    for (QWidget* side : std::initializer_list<QWidget*>{&w.form2, &w.form3, &w.form4}) {
        SCOPED_TRACE(side->metaObject()->className());
        side->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(side));
        const std::map<int, QImage> carried = IconsOf(*side);
        EXPECT_EQ(carried.size(), icons.size());
        for (const auto& [size, image] : icons)
            EXPECT_TRUE(carried.count(size) && carried.at(size) == image) << size;
        side->hide();
    }
}

// `area` of a window of depth 24 as the server holds it.
QImage ServerPixels(QWidget& window, QRect area) {
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(Connection(),
                            xcb_get_image(Connection(), XCB_IMAGE_FORMAT_Z_PIXMAP,
                                          static_cast<xcb_window_t>(window.winId()), area.x(),
                                          area.y(), area.width(), area.height(), ~0u),
                            nullptr);
    QImage image;
    if (reply && reply->depth == 24 &&
        xcb_get_image_data_length(reply) == area.width() * area.height() * 4) {
        image = QImage(area.width(), area.height(), QImage::Format_RGB32);
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(image.scanLine(y), xcb_get_image_data(reply) + y * area.width() * 4,
                        area.width() * 4u);
    }
    std::free(reply);
    return image;
}

// A tick's rectangles go into the backing store without a repaint; they
// must still be sent: the server shows BackBuffer all over the board, with
// no event handled after the ticks.
TEST(UnderX, TheWatersTicksReachTheServer) {
    SideWindows w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form1));
    const QImage& held = w.form1.pictures()[PictureId::BackBuffer].image();
    std::string first;
    const auto differing = [&] {
        const QImage shown = ServerPixels(w.form1, w.form1.PaintBox1->geometry());
        if (shown.isNull()) return -1;
        int count = 0;
        for (const QRect& rect : UncoveredPart(*w.form1.PaintBox1))
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    if (shown.pixel(x, y) != held.pixel(x, y) && count++ == 0)
                        first = std::to_string(x) + "," + std::to_string(y);
        return count;
    };
    QTest::mouseClick(w.form1.Button1, Qt::LeftButton);
    QMetaObject::invokeMethod(&w.form1.Timer1, "timeout");
    ASSERT_TRUE(WaitUntil([&] { return differing() == 0; }, 2000)) << "Start's repaint";

    const std::int64_t before = w.form1.PaintBox1->PixelsShownStraight();
    for (int tick = 0; tick < 5; ++tick) QMetaObject::invokeMethod(&w.form1.Timer2, "timeout");
    EXPECT_GT(w.form1.PaintBox1->PixelsShownStraight(), before);
    EXPECT_EQ(differing(), 0) << "first at " << first;
}

}  // namespace
}  // namespace dromly::test

int main(int argc, char** argv) {
    qputenv("QT_XCB_NO_MITSHM", "1");  // as the game itself starts
    QApplication app(argc, argv);
    dromly::InstallJapaneseFontSubstitutes();
    testing::InitGoogleTest(&argc, argv);
    dromly::test::UsePrivateUserFolders();
    return RUN_ALL_TESTS();
}
