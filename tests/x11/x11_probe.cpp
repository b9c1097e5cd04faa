// Run under Xvfb on the xcb platform: each side window names the main window
// in WM_TRANSIENT_FOR and asks to be left off the task bar and the pager,
// every time it is shown; the main window keeps its task-bar entry. Every
// window carries the game's icon. The main window's first paint goes into
// the backing store made with it. The water's ticks reach the server, and
// the backing store's record of them stays short; whole games played one
// after another show every tick and leave the server's memory as it was.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>

#include "backing_store_image.h"
#include "game/random_source.h"
#include "painted_regions.h"
#include "path_player.h"
#include "side_fixture.h"
#include "store_record.h"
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

// A connection of the test's own, as another client of the server.
xcb_connection_t* Other() {
    static xcb_connection_t* const other = xcb_connect(nullptr, nullptr);
    return other;
}

// Waits until the server has done everything asked on the other connection.
void SyncOther() {
    std::free(xcb_get_input_focus_reply(Other(), xcb_get_input_focus(Other()), nullptr));
}

// `area` of a window of depth 24 as the server holds it, read on the other
// connection: what the game has not yet sent is not there.
QImage ServerPixels(QWidget& window, QRect area) {
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        Other(),
        xcb_get_image(Other(), XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_window_t>(window.winId()),
                      area.x(), area.y(), area.width(), area.height(), ~0u),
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

// The device pixels of the board, uncovered by its controls, that the server
// shows otherwise than BackBuffer holds them; `first` names the first.
int BoardDiffering(TForm1& form1, std::string* first) {
    const QImage shown = ServerPixels(form1, form1.PaintBox1->geometry());
    if (shown.isNull()) return -1;
    const QImage& held = form1.pictures()[PictureId::BackBuffer].image();
    int count = 0;
    for (const QRect& rect : UncoveredPart(*form1.PaintBox1))
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (shown.pixel(x, y) != held.pixel(x, y) && count++ == 0)
                    *first = std::to_string(x) + "," + std::to_string(y);
    return count;
}

// Start, the water's start and its first tick; then, once the window's own
// repaints are over (so that nothing painted afterwards covers for them),
// four ticks more with no event handled: five ticks of the source's six.
void RunFiveTicks(TForm1& form1) {
    std::string first;
    QTest::mouseClick(form1.Button1, Qt::LeftButton);
    QMetaObject::invokeMethod(&form1.Timer1, "timeout");
    form1.Timer2.setInterval(3'600'000);  // only the test's own ticks
    QMetaObject::invokeMethod(&form1.Timer2, "timeout");
    ASSERT_TRUE(WaitUntil([&] { return BoardDiffering(form1, &first) == 0; }, 2000))
        << "Start's repaint, first at " << first;
    PaintedRegions painted;
    form1.PaintBox1->installEventFilter(&painted);
    for (int quiet = 0, rounds = 0; quiet < 8 && rounds < 40; ++rounds) {
        painted.region = {};
        QTest::qWait(100);
        quiet = painted.region.isEmpty() ? quiet + 1 : 0;
    }
    const std::int64_t before = form1.PaintBox1->PixelsShownStraight();
    for (int tick = 0; tick < 4; ++tick) QMetaObject::invokeMethod(&form1.Timer2, "timeout");
    EXPECT_GT(form1.PaintBox1->PixelsShownStraight(), before);
    EXPECT_TRUE(form1.Timer2.isActive()) << "the water still runs";
}

// A tick's rectangles are sent without a repaint, by the tick itself: the
// server shows BackBuffer all over the board with no event of the game's
// handled after the ticks.
TEST(UnderX, TheWatersTicksReachTheServer) {
    SideWindows w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form1));
    RunFiveTicks(w.form1);
    std::string first;
    // The server may take a moment, but no event of the game's is handled meanwhile.
    for (int tries = 0; BoardDiffering(w.form1, &first) != 0 && tries < 200; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(BoardDiffering(w.form1, &first), 0) << "first at " << first;
}

// Waits, handling no event of the game's, until the server shows the board
// as BackBuffer holds it; the pixels that still differ.
int WaitForTheBoard(TForm1& form1, std::string* first) {
    for (int tries = 0; BoardDiffering(form1, first) != 0 && tries < 200; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return BoardDiffering(form1, first);
}

// Another client's window laid over the board and taken away again, then
// the game's answer to the server's expose; the pixels that then differ.
int BoardAfterACover(TForm1& form1, std::string* first) {
    const QPoint at = form1.PaintBox1->mapToGlobal(QPoint(0, 0));
    const QSize size = form1.PaintBox1->size();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(Other())).data;
    const xcb_window_t cover = xcb_generate_id(Other());
    const std::uint32_t values[] = {screen->black_pixel, 1};  // black, no window manager's
    xcb_create_window(Other(), XCB_COPY_FROM_PARENT, cover, screen->root,
                      static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()),
                      static_cast<std::uint16_t>(size.width()),
                      static_cast<std::uint16_t>(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(Other(), cover);
    SyncOther();
    EXPECT_GT(BoardDiffering(form1, first), 1000) << "the cover hides the board";
    xcb_destroy_window(Other(), cover);
    SyncOther();
    // Only until the board is back from under the cover, nothing after.
    for (int tries = 0; BoardDiffering(form1, first) > 1000 && tries < 200; ++tries) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return BoardDiffering(form1, first);
}

// The board comes back from under another client's window as BackBuffer
// holds it, the ticks' water included, as soon as the game has answered the
// server's expose (the toolkit sends it again from its backing store,
// painting nothing anew).
TEST(UnderX, TheBoardComesBackWholeWhenACoveringWindowGoes) {
    SideWindows w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form1));
    RunFiveTicks(w.form1);
    std::string first;
    WaitForTheBoard(w.form1, &first);
    EXPECT_EQ(BoardAfterACover(w.form1, &first), 0) << "first at " << first;
}

// The main window's backing store is made with the window, before it is
// first shown, at its size, and the first paint goes into that same memory,
// whose pages were made ahead for it: the server then shows the board as
// BackBuffer holds it.
TEST(UnderX, TheFirstPaintGoesIntoTheStoreMadeWithTheWindow) {
    PictureFolder folder;
    RecordingReporter reporter;
    TForm1 form1{&reporter};
    QBackingStore* store = form1.backingStore();
    ASSERT_NE(store, nullptr) << "no store before the show";
    EXPECT_EQ(store->size(), form1.size());
    const auto storePixels = [store] {
        store->beginPaint(QRect(0, 0, 1, 1));
        const QPaintDevice* device = store->paintDevice();
        const uchar* bits = device && device->devType() == QInternal::Image
                                ? static_cast<const QImage*>(device)->constBits()
                                : nullptr;
        store->endPaint();
        return bits;
    };
    const uchar* early = storePixels();
    ASSERT_NE(early, nullptr);
    form1.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
    ASSERT_TRUE(WaitUntil([&] { return form1.PaintBox1->Painted(); }, 2000));
    EXPECT_EQ(storePixels(), early) << "the store was made anew";
    std::string first;
    EXPECT_EQ(WaitForTheBoard(form1, &first), 0) << "first at " << first;
}

// Shows `steps` single pixels of BackBuffer straight, as the ticks show their
// rectangles, each drawn anew first, down a staircase over the board, twice
// side by side: no two of them join, as the lines of a path of many bends
// do not.
void ShowAStaircase(TForm1& form1, int steps) {
    Picture& backBuffer = form1.pictures()[PictureId::BackBuffer];
    const std::int64_t before = form1.PaintBox1->PixelsShownStraight();
    for (int step = 0; step < steps; ++step) {
        const int x = 40 + step % 400 + 160 * (step / 400 % 2), y = 40 + step % 400;
        const auto shade = static_cast<std::uint8_t>(step * 7);
        backBuffer.DrawLine({x, y}, {x + 1, y}, {shade, 255, static_cast<std::uint8_t>(~shade)});
        const QRect pixel(x, y, 1, 1);
        form1.PaintBox1->ShowNow({&pixel, 1});
    }
    EXPECT_EQ(form1.PaintBox1->PixelsShownStraight() - before, steps) << "all shown straight";
}

// The backing store is told of every straight copy and keeps a record of
// what it has yet to send to its picture on the server; every copy then
// costs in proportion to that record. However long the water runs without a
// repaint, the record stays a few dozen rectangles long, and what the store
// is handed on the way still brings the board back whole from under a cover.
TEST(UnderX, TheStoresRecordStaysShortAlongALongPath) {
    SideWindows w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form1));
    RunFiveTicks(w.form1);
    std::string first;
    ShowAStaircase(w.form1, 800);
    EXPECT_EQ(WaitForTheBoard(w.form1, &first), 0) << "first at " << first;
    const StoreRecord record = SendStoreRecord(w.form1);
    EXPECT_GE(record.rects, 0) << "the record could not be read";
    EXPECT_LE(record.rects, 64) << "of 800 pixels shown straight";

    ShowAStaircase(w.form1, 100);
    EXPECT_EQ(WaitForTheBoard(w.form1, &first), 0) << "first at " << first;
    EXPECT_EQ(BoardAfterACover(w.form1, &first), 0) << "first at " << first;
}

// The bytes of shared memory the X server has mapped (segments of the
// extension, made by the server or attached by it), read from its own
// mappings; -1 if they cannot be read.
long long ServerSharedMemory() {
    ucred peer{};
    socklen_t length = sizeof peer;
    if (getsockopt(xcb_get_file_descriptor(Connection()), SOL_SOCKET, SO_PEERCRED, &peer,
                   &length) != 0 ||
        peer.pid <= 0)
        return -1;
    std::ifstream maps("/proc/" + std::to_string(peer.pid) + "/maps");
    if (!maps) return -1;
    long long bytes = 0;
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/memfd:") == std::string::npos && line.find("/SYSV") == std::string::npos)
            continue;
        unsigned long long from = 0, to = 0;
        char dash = 0;
        std::istringstream(line) >> std::hex >> from >> dash >> to;
        bytes += static_cast<long long>(to - from);
    }
    return bytes;
}

// Eight whole games, each with a path laid during the start delay and the
// water hurried to its end: while the water runs and at each game's end the
// server shows BackBuffer all over the uncovered board, the game goes on to
// the next Start, and the server's shared memory is back to what it was
// before the first.
TEST(UnderX, WholeGamesShowEveryTickAndLeaveTheServersMemoryAsItWas) {
    // A seeded deal, the same eight games at every run: the clock's deal can
    // give a game whose path the player cannot carry beyond a cell or two.
    PictureFolder folder;
    RecordingReporter reporter;
    SeededRandom chance(2026);
    TForm1 form1(&reporter, &chance);
    form1.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
    std::string first;
    ASSERT_EQ(WaitForTheBoard(form1, &first), 0) << "first at " << first;
    const long long memoryBefore = ServerSharedMemory();
    ASSERT_GE(memoryBefore, 0) << "the server's mappings cannot be read";
    // The toolkit's picture of the window, at least, lies in a segment.
    ASSERT_GT(memoryBefore, 0) << "no segment found among the server's mappings";
    PathPlayer player(form1);
    int totalLooks = 0;
    for (int game = 1; game <= 8; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        QTest::mouseClick(form1.Button1, Qt::LeftButton);
        ASSERT_TRUE(form1.Timer1.isActive()) << "Start began no game";
        for (int piece = 0; piece < 12; ++piece) player.LayOnePiece();
        const std::int64_t straightBefore = form1.PaintBox1->PixelsShownStraight();
        QTest::keyClick(&form1, Qt::Key_F);  // no delay left, the water at 10 ms a tick
        int looks = 0;
        const QDeadlineTimer deadline(60'000);
        while (form1.Timer2.isActive() && !deadline.hasExpired()) {
            QTest::qWait(150);
            if (!form1.Timer2.isActive()) break;
            ++looks;
            ASSERT_EQ(WaitForTheBoard(form1, &first), 0)
                << "while the water runs, first at " << first;
        }
        ASSERT_FALSE(form1.Timer2.isActive()) << "the water still runs after 60 s";
        ASSERT_TRUE(WaitUntil([&] { return form1.Button1->isEnabled(); }, 5000)) << "no game end";
        totalLooks += looks;
        EXPECT_GT(form1.PaintBox1->PixelsShownStraight() - straightBefore, 200)
            << "the ticks were not shown straight";
        QTest::qWait(300);  // the end's own repaints
        ASSERT_EQ(WaitForTheBoard(form1, &first), 0) << "at the end, first at " << first;
    }
    EXPECT_GE(totalLooks, 40) << "the water ran too briefly to be looked at";
    EXPECT_EQ(ServerSharedMemory(), memoryBefore);
    EXPECT_TRUE(form1.isVisible());
    EXPECT_TRUE(form1.windowHandle()->isExposed());
    EXPECT_TRUE(reporter.reports.isEmpty());
}

}  // namespace
}  // namespace dromly::test
