// The appearance window: its two groups, what each item writes and loads,
// and what happens when a sheet file cannot be read.
#include <chrono>

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include "drawn_face.h"
#include "hang_guard.h"
#include "side_fixture.h"
#include "ui/side/radio_group.h"

namespace dromly::test {
namespace {

// Drives the appearance window by mouse clicks and watches what reaches the main window. Choosing
// an item writes file names into the game's Appearance; a pipe set also loads three sheets into
// the main window's pictures at once, while a background waits for Start. ExpectNames checks the
// names and ExpectSheets the loaded pictures, and they are separate because a failed load leaves
// the two in disagreement. Failed loads arrive in the reporter's list, one entry for each failure,
// and the beeps are counted in the fixture.
class AppearanceWindow : public testing::Test {
protected:
    // The tests that expect the window to be hidden by Start or OK prove something only because it
    // is shown here.
    void SetUp() override { w.form3.show(); }
    AppearanceT& look() { return w.form1.game().Appearance; }
    // Clicks the item's round mark, where a player would.
    void Choose(RadioGroup* group, int index) {
        QRadioButton* item = group->Item(index);
        // The style works out the mark's place from the option's rectangle and state, so initFrom
        // must fill it first. Asking the style keeps the click on the mark whatever style or font
        // is in use.
        QStyleOptionButton option;
        option.initFrom(item);
        const QRect mark =
            item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
        QTest::mouseClick(item, Qt::LeftButton, {}, mark.center());
    }
    void ExpectSheets(const char* pipe, const char* source, const char* fixed) {
        EXPECT_EQ(PixelOf(w.form1, PictureId::PipeSheet), ColourOfFile(pipe)) << pipe;
        EXPECT_EQ(PixelOf(w.form1, PictureId::SourceSheet), ColourOfFile(source)) << source;
        EXPECT_EQ(PixelOf(w.form1, PictureId::FixedPipeSheet), ColourOfFile(fixed)) << fixed;
    }
    void ExpectNames(const char* background, const char* pipe, const char* source,
                     const char* fixed) {
        EXPECT_EQ(look().BackgroundFile, background);
        EXPECT_EQ(look().PipeSheetFile, pipe);
        EXPECT_EQ(look().SourceSheetFile, source);
        EXPECT_EQ(look().FixedPipeSheetFile, fixed);
    }

    SideWindows w;
};

TEST_F(AppearanceWindow, IsLaidOutAsDesignedAndStartsOnTheFirstItems) {
    TForm3& f = w.form3;
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.size(), QSize(237, 197));
    // The label is one pixel wider and taller than the window, which clips it; the pixmap has the
    // window's own size.
    EXPECT_EQ(f.Image1->geometry(), QRect(0, 0, 238, 198));
    EXPECT_EQ(f.Image1->pixmap().size(), QSize(237, 197));
    EXPECT_EQ(f.RadioGroup1->geometry(), QRect(13, 15, 98, 127));
    EXPECT_EQ(f.RadioGroup2->geometry(), QRect(124, 15, 98, 127));
    EXPECT_EQ(f.Button1->geometry(), QRect(32, 156, 60, 25));
    EXPECT_EQ(f.Button2->geometry(), QRect(144, 156, 60, 25));
    EXPECT_EQ(f.Button1->text().toStdString(), "初期値");
    EXPECT_EQ(f.Button2->text().toStdString(), "OK");
    // QFontInfo tells the face really matched, where font() would just repeat the one asked for.
    EXPECT_EQ(QFontInfo(f.Button1->font()).family().toStdString(), DrawnFace("IPAPMincho"));
    EXPECT_TRUE(f.Button2->font().bold());
    EXPECT_EQ(f.RadioGroup1->title().toStdString(), "背景の選択");
    EXPECT_EQ(f.RadioGroup2->title().toStdString(), "パイプの選択");
    EXPECT_EQ(QFontInfo(f.RadioGroup2->Item(3)->font()).family().toStdString(),
              DrawnFace("IPAPMincho"));

    // The order matters beyond the captions: an item's index decides which files are named, as the
    // tests below rely on.
    const char* backgrounds[] = {"粗目", "さくら", "鮎", "ぶどう", "無地"};
    const char* pipeSets[] = {"普通", "劣化", "蛇腹", "ロープ", "線路"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.RadioGroup1->Item(i)->text().toStdString(), backgrounds[i]);
        EXPECT_EQ(f.RadioGroup2->Item(i)->text().toStdString(), pipeSets[i]);
        // One column, top to bottom.
        if (i > 0) {
            EXPECT_GT(f.RadioGroup1->Item(i)->y(), f.RadioGroup1->Item(i - 1)->y());
        }
    }
    EXPECT_EQ(f.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(f.RadioGroup2->ItemIndex(), 0);
    // The tab order runs from the two buttons through the first group to the second.
    EXPECT_EQ(NextTabStop(f.Button1), f.Button2);
    EXPECT_EQ(NextTabStop(f.Button2), f.RadioGroup1->Item(0));
    EXPECT_EQ(NextTabStop(f.RadioGroup1->Item(4)), f.RadioGroup2->Item(0));
}

TEST_F(AppearanceWindow, ABackgroundIsOnlyNamedUntilTheNextStart) {
    // The item and file numbers do not run together: item 1 names bord-2.bmp and item 0 names
    // bord-5.bmp. Item 0 comes after others because it is selected at the start, and item 4 comes
    // last so that Start has a background other than the first to load.
    const std::pair<int, const char*> choices[] = {{1, "bord-2.bmp"}, {2, "bord-3.bmp"},
                                                   {3, "bord-4.bmp"}, {4, "bord-1.bmp"},
                                                   {0, "bord-5.bmp"}, {4, "bord-1.bmp"}};
    for (const auto& [item, file] : choices) {
        Choose(w.form3.RadioGroup1, item);
        EXPECT_EQ(w.form3.RadioGroup1->ItemIndex(), item);
        EXPECT_EQ(look().BackgroundFile, file) << "item " << item;
        // The name has changed but the picture drawn is still the one from start-up.
        EXPECT_EQ(PixelOf(w.form1, PictureId::BackBuffer, 300, 300), ColourOfFile("bord-5.bmp"))
            << "item " << item;
    }
    EXPECT_EQ(w.beeps, 0);
    QTest::mouseClick(w.form1.Button1, Qt::LeftButton);  // Start, on "無地"
    EXPECT_FALSE(w.form3.isVisible());
    EXPECT_EQ(PixelOf(w.form1, PictureId::BackBuffer, 0, 0), ColourOfFile("bord-1.bmp"));
}

TEST_F(AppearanceWindow, APipeSetLoadsItsThreeSheetsAtOnce) {
    struct Set {
        int item;
        const char *pipe, *source, *fixed;
    };
    // Item 0 stands last because it is already selected when the window opens; choosing it first
    // would load nothing and prove nothing.
    const Set sets[] = {
        {1, "p-3.bmp", "ps-3.bmp", "pt-3.bmp"}, {2, "p-5.bmp", "ps-5.bmp", "pt-5.bmp"},
        {3, "p-2.bmp", "ps-2.bmp", "pt-2.bmp"}, {4, "p-4.bmp", "ps-4.bmp", "pt-4.bmp"},
        {0, "p.bmp", "ps.bmp", "pt.bmp"},
    };
    for (const Set& set : sets) {
        Choose(w.form3.RadioGroup2, set.item);
        EXPECT_EQ(w.form3.RadioGroup2->ItemIndex(), set.item);
        ExpectNames("bord-5.bmp", set.pipe, set.source, set.fixed);
        ExpectSheets(set.pipe, set.source, set.fixed);
    }
    EXPECT_TRUE(w.reporter.reports.isEmpty());
    EXPECT_EQ(w.beeps, 0);
}

// With the chosen set's files gone, any load would be reported.
TEST_F(AppearanceWindow, ChoosingTheSelectedItemAgainLoadsNothing) {
    Choose(w.form3.RadioGroup2, 1);
    // The sheets are already loaded, so removing the files does not disturb the pictures checked
    // at the end.
    for (const char* file : {"p-3.bmp", "ps-3.bmp", "pt-3.bmp"}) w.folder.Remove(file);
    Choose(w.form3.RadioGroup2, 1);
    // Setting the index from code must be as idle as the click when the index does not change.
    w.form3.RadioGroup2->SetItemIndex(1);
    EXPECT_TRUE(w.reporter.reports.isEmpty());
    ExpectSheets("p-3.bmp", "ps-3.bmp", "pt-3.bmp");
}

TEST_F(AppearanceWindow, AnUnreadableSheetIsReportedAndTheSheetsAfterItAreLeft) {
    w.folder.Remove("ps-3.bmp");
    Choose(w.form3.RadioGroup2, 1);
    // The reports are indexed below, so the test has to stop if there is none.
    ASSERT_EQ(w.reporter.reports.size(), 1);
    ASSERT_EQ(w.reporter.reports[0].size(), 1);
    EXPECT_TRUE(w.reporter.reports[0][0].startsWith(QStringLiteral("ps-3.bmp")))
        << w.reporter.reports[0][0].toStdString();
    EXPECT_EQ(w.form3.RadioGroup2->ItemIndex(), 1);
    // The sheets load in the order pipe, source, fixed, and each name is written before its file
    // is read. So the source has its new name but its old picture, and the fixed sheet, never
    // reached, keeps both name and picture.
    ExpectNames("bord-5.bmp", "p-3.bmp", "ps-3.bmp", "pt.bmp");
    ExpectSheets("p-3.bmp", "ps.bmp", "pt.bmp");

    Choose(w.form3.RadioGroup2, 2);  // the game goes on
    ExpectSheets("p-5.bmp", "ps-5.bmp", "pt-5.bmp");
    // Still the one report from before: the next set loaded without a fault.
    EXPECT_EQ(w.reporter.reports.size(), 1);
}

// A pipe with no writer would block the load for ever, a device would be read without end.
TEST_F(AppearanceWindow, ASheetThatIsNoRegularFileIsReportedAtOnce) {
    // The two bad files stand at different places in their sets: the pipe is the second sheet of
    // item 1, the link to the device the first of item 2.
    w.folder.MakePipe("ps-3.bmp");
    w.folder.MakeLink("p-5.bmp", QStringLiteral("/dev/zero"));
    // The guard must stand before the first click, since a wrong load would not fail but hang.
    const HangGuard guard("loading sheets that are no regular files", std::chrono::seconds(30));
    Choose(w.form3.RadioGroup2, 1);
    Choose(w.form3.RadioGroup2, 2);
    ASSERT_EQ(w.reporter.reports.size(), 2);
    EXPECT_EQ(w.reporter.reports[0],
              QStringList{QStringLiteral("ps-3.bmp（通常のファイルではありません）")});
    EXPECT_EQ(w.reporter.reports[1],
              QStringList{QStringLiteral("p-5.bmp（通常のファイルではありません）")});
    // The first choice got as far as p-3.bmp. The second failed on its very first sheet, so it
    // changed no picture.
    ExpectSheets("p-3.bmp", "ps.bmp", "pt.bmp");
}

TEST_F(AppearanceWindow, DefaultsButtonReturnsBothGroupsWithOneBeep) {
    Choose(w.form3.RadioGroup1, 1);
    Choose(w.form3.RadioGroup2, 3);
    QTest::mouseClick(w.form3.Button1, Qt::LeftButton);
    EXPECT_EQ(w.form3.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(w.form3.RadioGroup2->ItemIndex(), 0);
    ExpectNames("bord-5.bmp", "p.bmp", "ps.bmp", "pt.bmp");
    ExpectSheets("p.bmp", "ps.bmp", "pt.bmp");
    // The two choices before it and the return of both groups add no beep of their own.
    EXPECT_EQ(w.beeps, 1);
    EXPECT_TRUE(w.reporter.reports.isEmpty());
}

TEST_F(AppearanceWindow, DefaultsButtonStopsAtAnUnreadableDefaultSheet) {
    Choose(w.form3.RadioGroup1, 2);
    Choose(w.form3.RadioGroup2, 1);
    // This goes after the choices, so that the default sheet is missing only when the button wants
    // it back.
    w.folder.Remove("ps.bmp");
    QTest::mouseClick(w.form3.Button1, Qt::LeftButton);
    ASSERT_EQ(w.reporter.reports.size(), 1);
    EXPECT_TRUE(w.reporter.reports[0][0].startsWith(QStringLiteral("ps.bmp")))
        << w.reporter.reports[0][0].toStdString();
    // The background and pipe are back to their defaults and the source has its default name, but
    // the fixed sheet was never reached and stays with set 1.
    ExpectNames("bord-5.bmp", "p.bmp", "ps.bmp", "pt-3.bmp");
    ExpectSheets("p.bmp", "ps-3.bmp", "pt-3.bmp");
    // The groups move back, and the beep sounds, only once the sheets have loaded. After a failure
    // they still show the items chosen before, even though some names have already changed.
    EXPECT_EQ(w.form3.RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(w.form3.RadioGroup2->ItemIndex(), 1);
    EXPECT_EQ(w.beeps, 0);
}

TEST_F(AppearanceWindow, OkHidesOnlyThisWindowWithOneBeep) {
    QTest::mouseClick(w.form3.Button2, Qt::LeftButton);
    EXPECT_FALSE(w.form3.isVisible());
    // This window was not open before, and OK must not bring it up.
    EXPECT_FALSE(w.form2.isVisible());
    EXPECT_EQ(w.beeps, 1);
}

}  // namespace
}  // namespace dromly::test
