// The main window as the player meets it: its controls, and presses on the board.
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "closing_ends_the_run.h"
#include "drawn_face.h"
#include "game/geometry.h"
#include "game/panel_places.h"
#include "picture_folder.h"
#include "platform/to_qrect.h"
#include "ui/main/board_surface.h"
#include "ui/main/tform1.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

// Each test gets a shown main window that loaded its pictures from a fresh PictureFolder. A fatal
// failure in SetUp keeps the test body from running, so no test presses on a window whose Timer2
// still runs.
class MainWindow : public testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(
            WaitUntil([&] { return !form.Timer2.isActive(); }, 2000));  // past the first tick
    }
    // Takes the lowest-numbered empty cell, so the answer moves on as pieces are laid and has to
    // be asked for again before each press. Cells count from 1, which leaves 0 free to mean a full
    // board.
    int EmptyCell() const {
        for (int cell = 1; cell <= kCells; ++cell)
            if (form.game().Board[cell] == kEmpty) return cell;
        return 0;
    }
    QPoint InsideCell(int cell) const { return {CellX(cell) + 12, CellY(cell) + 30}; }
    int QueueEntries() const {
        int sum = 0;
        for (int i = 1; i <= 4; ++i) sum = sum * 10 + form.game().NextPieces[i];
        return sum;
    }

    // The order of these members matters: the folder must be current before the form loads its
    // pictures, and the reporter must exist before the form is given its address. Destruction runs
    // backwards, so the form goes first.
    PictureFolder folder;
    RecordingReporter reporter;
    // Mutable, so that the const helpers above still reach a non-const form.
    mutable TForm1 form{&reporter};
};

TEST_F(MainWindow, IsLaidOutAsDesigned) {
    EXPECT_EQ(form.windowTitle().toStdString(), "ZubekのDromly Ver1.2");
    EXPECT_EQ(form.minimumSize(), QSize(759, 495));
    EXPECT_EQ(form.maximumSize(), QSize(759, 495));
    // The hint is two flags in one, so either button alone would fail this.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);

    struct Control {
        QWidget* widget;
        QRect place;
        const char* caption;
        const char* tooltip;
        bool enabled;
    };
    const Control controls[] = {
        {form.PaintBox1, {0, 0, 759, 494}, "", "", false},
        {form.Button1, ToQRect(kStartButtonPlace), "開始", "ゲーム開始", true},
        {form.BitBtn1, ToQRect(kSkipButtonPlace), "", "次のパイプを選択", false},
        {form.Image1, ToQRect(kResultPicturePlace), "", "", true},
        {form.Button2, ToQRect(kSettingsButtonPlace), "設定", "", true},
    };
    for (const Control& c : controls) {
        EXPECT_EQ(c.widget->geometry(), c.place) << c.caption;
        EXPECT_EQ(c.widget->toolTip().toStdString(), c.tooltip) << c.caption;
        EXPECT_EQ(c.widget->isEnabled(), c.enabled) << c.caption;
        // The cast is null for a widget that is not a push button; its caption in the table is
        // then never compared.
        if (auto* button = qobject_cast<QPushButton*>(c.widget)) {
            EXPECT_EQ(button->text().toStdString(), c.caption);
        }
    }
    EXPECT_FALSE(form.BitBtn1->icon().isNull());
    // QFontInfo names the family actually found for drawing, while the QFont itself would only
    // repeat the one asked for.
    EXPECT_EQ(QFontInfo(form.Button1->font()).family().toStdString(), DrawnFace("IPAMincho"));
    EXPECT_TRUE(form.Button1->font().bold());
    EXPECT_EQ(QFontInfo(form.Button2->font()).family().toStdString(), DrawnFace("IPAPGothic"));
    EXPECT_EQ(NextTabStop(form.Button1), form.BitBtn1);
    EXPECT_EQ(NextTabStop(form.BitBtn1), form.Button2);
    EXPECT_FALSE(form.Timer1.isActive());
    EXPECT_EQ(form.Timer3.interval(), 100);
    EXPECT_EQ(form.Timer4.interval(), 100);
}

TEST_F(MainWindow, TakesNoPressBeforeStart) {
    const int cell = EmptyCell();
    // PaintBox1 is still disabled here, and a disabled widget drops mouse presses.
    QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, InsideCell(cell));
    EXPECT_EQ(form.game().Board[cell], kEmpty);
}

TEST_F(MainWindow, EveryButtonLaysAPieceAndADoubleClickLaysOnlyOne) {
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    ASSERT_TRUE(form.PaintBox1->isEnabled());
    EXPECT_TRUE(form.Timer1.isActive());
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        const int cell = EmptyCell();
        // Read before the press, because laying a piece moves the queue up and entry 1 is then
        // already the following piece.
        const int next = form.game().NextPieces[1];
        QTest::mousePress(form.PaintBox1, button, {}, InsideCell(cell));
        QTest::mouseRelease(form.PaintBox1, button, {}, InsideCell(cell));
        EXPECT_EQ(form.game().Board[cell], next) << "button " << button;
    }
    const int cell = EmptyCell();
    const int next = form.game().NextPieces[1];
    // One laid piece brings the old entry 2 to the front; two would bring the old entry 3 there.
    const int afterOne = form.game().NextPieces[2];
    QTest::mouseDClick(form.PaintBox1, Qt::LeftButton, {}, InsideCell(cell));
    EXPECT_EQ(form.game().Board[cell], next);
    EXPECT_EQ(form.game().NextPieces[1], afterOne);  // the second press found the cell taken
}

TEST_F(MainWindow, ARepaintShowsWhatBackBufferHolds) {
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const int cell = EmptyCell();
    QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, InsideCell(cell));
    form.PaintBox1->repaint();
    // QImage's == is false for images of differing formats, so the grab is converted before it is
    // compared.
    const QImage shown = form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& kept = form.pictures()[PictureId::BackBuffer].image();
    ASSERT_EQ(shown.size(), kept.size());
    EXPECT_EQ(shown, kept);
    // The pipe sheet is one plain colour, so this pixel shows that the piece was copied from that
    // sheet, though not which piece it was.
    EXPECT_EQ(kept.pixel(CellX(cell), CellY(cell)),
              ColourOfFile(DefaultFileOf(PictureId::PipeSheet)));
}

}  // namespace
}  // namespace dromly::test

namespace dromly::test {
namespace {

// Closing the main window ends the run even while another window is open.
TEST(MainWindowClose, EndsTheProgramWhateverElseIsOpen) {
    PictureFolder folder;
    RecordingReporter reporter;
    TForm1 form(&reporter);
    // Without a parent this is a window of its own. Qt by default quits only when the last such
    // window closes, so it would otherwise keep the run going.
    QWidget other;
    form.show();
    other.show();
    EXPECT_TRUE(ClosingEndsTheRun(form));
}

}  // namespace
}  // namespace dromly::test
