// The game's first run, as a newcomer meets it: "遊び方" opens beside the
// main window, covering none of it where the screen has room, once only;
// its first choice turns every guide on at once; and where to put a window
// beside another on screens of every size.
#include <memory>

#include <QCheckBox>
#include <QFileInfo>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "game_window_fixture.h"
#include "platform/player_language.h"
#include "saved/comfort_store.h"
#include "ui/common/window_placement.h"
#include "ui/main/how_to_play.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

using FirstRun = GameWindow;

// The game speaks English while one lives, Japanese again after.
struct SpeakingEnglish {
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so the result is kept
    // in `loaded` for the test to assert.
    SpeakingEnglish() : loaded(UseLanguage(Language::English)) {}
    // As a destructor it also runs when an assertion leaves the test early, so Japanese is back
    // for the tests that follow.
    ~SpeakingEnglish() { UseLanguage(Language::Japanese); }
    const bool loaded;
};

TEST(PlacesBeside, RightLeftBelowAboveOrTheScreensEdge) {
    // One pair of sizes serves all the cases. Side by side with a gap of 8 they need 760 + 8 + 740
    // = 1508 pixels, one above the other 520 + 8 + 540 = 1068.
    const QSize main(760, 520), help(740, 540);
    // Right of a window at 100 is 100 + 760 + 8 = 868; left of one at 1700 is 1700 - 8 - 740 =
    // 952. On full HD neither side has room at 580, so the main window moves to 1920 - 1508 = 412,
    // just far enough for the help to end at the screen's edge. A help 540 high beside y 560 would
    // end at 1100, so it rises to 540. On a screen 1280 x 800 neither sum fits: the windows go to
    // opposite edges and `covers` is true.
    const struct {
        const char* what;
        QRect screen;
        QPoint mainAt;
        BesidePlaces places;
    } kCases[] = {
        {"room on the right", {0, 0, 2560, 1440}, {100, 100}, {{100, 100}, {868, 100}, false}},
        {"room on the left only",
         {0, 0, 2560, 1440},
         {1700, 100},
         {{1700, 100}, {952, 100}, false}},
        {"centred on full HD: moved aside",
         {0, 0, 1920, 1080},
         {580, 280},
         {{412, 280}, {1180, 280}, false}},
        {"the help's top kept on the screen",
         {0, 0, 1920, 1080},
         {580, 560},
         {{412, 560}, {1180, 540}, false}},
        {"a tall screen: below", {0, 0, 1080, 1920}, {160, 700}, {{160, 700}, {160, 1228}, false}},
        {"a tall screen, low: above",
         {0, 0, 1080, 1920},
         {160, 1380},
         {{160, 1380}, {160, 832}, false}},
        {"no room either way", {0, 0, 1280, 800}, {260, 140}, {{520, 140}, {0, 140}, true}},
        {"a screen to the right of another",
         {1920, 0, 1920, 1080},
         {2500, 280},
         {{2332, 280}, {3100, 280}, false}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const BesidePlaces places = PlacesBeside(QRect(c.mainAt, main), help, c.screen);
        EXPECT_EQ(places, c.places) << places.main.x() << ',' << places.main.y() << ' '
                                    << places.side.x() << ',' << places.side.y();
        // Without `covers` the places promise two things, both windows wholly on the screen and no
        // overlap. With it, an overlap is accepted.
        if (!places.covers) {
            EXPECT_FALSE(QRect(places.main, main).intersects(QRect(places.side, help)));
            EXPECT_TRUE(c.screen.contains(QRect(places.main, main)));
            EXPECT_TRUE(c.screen.contains(QRect(places.side, help)));
        }
    }
}

TEST_F(FirstRun, AJapaneseRunOpensNothingOfItself) {
    const QString choices = ComfortStore().Path();
    ASSERT_FALSE(QFileInfo::exists(choices)) << "a fresh home";
    comforts().ShowHowToPlayOnFirstRun();
    // Lets the event loop run for a moment, so a window opened by a queued event would be seen
    // too.
    QTest::qWait(50);
    EXPECT_EQ(comforts().HowToPlayWindow(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(choices)) << "nothing is written either";
}

TEST_F(FirstRun, HowToPlayOpensBesideTheWindowOnceOnly) {
    ASSERT_EQ(comforts().HowToPlayWindow(), nullptr) << "nothing opens of itself";
    const QString choices = ComfortStore().Path();
    ASSERT_FALSE(QFileInfo::exists(choices)) << "a fresh home";
    // The way in is shown to a player who reads no Japanese.
    const SpeakingEnglish english;
    ASSERT_TRUE(english.loaded);
    comforts().ShowHowToPlayOnFirstRun();
    HowToPlay* help = comforts().HowToPlayWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The file may be written a little later than the window opens, so it is waited for; the
    // second run below depends on it.
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(choices); }, 2000))
        << "the next run finds the file";

    const QRect screen = form.screen()->availableGeometry();
    // Frames, not client areas, are compared, as title bar and borders cover the neighbour as
    // well.
    const QRect mainFrame = form.frameGeometry(), helpFrame = help->frameGeometry();
    if (mainFrame.width() + kBesideGap + helpFrame.width() <= screen.width()) {
        EXPECT_FALSE(mainFrame.intersects(helpFrame));
        EXPECT_TRUE(screen.contains(mainFrame));
        EXPECT_TRUE(screen.contains(helpFrame));
    } else {  // the 800 x 600 screen of the offscreen platform: at its two sides
        // The help takes the left edge and the main window the right one, as in the "no room
        // either way" case above.
        EXPECT_EQ(helpFrame.left(), screen.left());
        EXPECT_EQ(mainFrame.right(), screen.right());
    }

    // The next run: not again, and F1 opens it.
    SeededRandom chance{3};
    // A second form in the same process stands for the next run. The first is still open, so only
    // the saved file can tell this one that the help has been seen.
    TForm1 next(&reporter, &chance);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    next.comforts().ShowHowToPlayOnFirstRun();
    QTest::qWait(50);
    EXPECT_EQ(next.comforts().HowToPlayWindow(), nullptr);
    next.comforts().ShowHowToPlay();
    ASSERT_NE(next.comforts().HowToPlayWindow(), nullptr);
    EXPECT_TRUE(next.comforts().HowToPlayWindow()->isVisible());
    EXPECT_EQ(next.comforts().Choices(), ComfortChoices{.SawHowToPlay = true})
        << "every other choice at its default";
}

TEST_F(FirstRun, TheFirstChoiceTurnsEveryGuideOnAtOnce) {
    Key(Qt::Key_F1);
    HowToPlay* help = comforts().HowToPlayWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->EveryGuide->isChecked());
    help->EveryGuide->click();
    // Going through the table takes in guides added later, and the count below fails when a row
    // joins or leaves the group unnoticed.
    int guides = 0;
    for (const ComfortChoiceRow& row : kComfortChoiceRows) {
        if (row.group != ChoiceGroup::Guide) continue;
        ++guides;
        // `field` is a pointer to a member of ComfortChoices. It picks out both the stored choice
        // and its check box, so the two are compared for the same guide.
        EXPECT_TRUE(comforts().Choices().*row.field) << row.name;
        EXPECT_TRUE(help->ChoiceBox(row.field)->isChecked()) << row.name;
    }
    EXPECT_EQ(guides, 5)
        << "the countdown, the advance score, the splash, the best score, the summary";
    EXPECT_FALSE(comforts().Choices().TodaysBoard) << "a way of playing is no guide";
    EXPECT_FALSE(comforts().Muted());

    // One guide turned off: the first choice shows it, and a click turns all on again.
    help->ChoiceBox(&ComfortChoices::ShowLeak)->click();
    EXPECT_FALSE(help->EveryGuide->isChecked());
    help->EveryGuide->click();
    EXPECT_TRUE(comforts().Choices().ShowLeak);
    help->EveryGuide->click();
    for (const ComfortChoiceRow& row : kComfortChoiceRows) {
        if (row.group == ChoiceGroup::Guide) {
            EXPECT_FALSE(comforts().Choices().*row.field) << row.name;
        }
    }
}

}  // namespace
}  // namespace dromly::test
