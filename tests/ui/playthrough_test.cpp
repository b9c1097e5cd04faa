// A whole game played as a player plays it: clicks on the real board and
// buttons, the water timer's ticks, until the stage is cleared.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "path_player.h"
#include "picture_folder.h"
#include "ui/main/board_surface.h"
#include "ui/main/tform1.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

void Tick(QTimer& timer) {
    QMetaObject::invokeMethod(&timer, "timeout");
}

TEST(PlayThrough, LayingAPathAheadOfTheWaterClearsTheStage) {
    PictureFolder folder;
    RecordingReporter reporter;
    SeededRandom random(2026);
    TForm1 form(&reporter, &random);
    form.show();
    ASSERT_TRUE(WaitUntil([&] { return !form.Timer2.isActive(); }, 2000));

    QTest::mouseClick(form.Button1, Qt::LeftButton);
    ASSERT_TRUE(form.Timer1.isActive());
    PathPlayer player(form);
    for (int i = 0; i < 60; ++i) player.LayOnePiece();  // during the start delay
    Tick(form.Timer1);
    ASSERT_TRUE(form.Timer2.isActive());
    for (int ticks = 0; form.Timer2.isActive() && ticks < 100000; ++ticks) {
        if (ticks % 25 == 0) player.LayOnePiece();  // and while the water runs
        Tick(form.Timer2);
    }

    const Game& game = form.game();
    EXPECT_FALSE(form.Timer2.isActive());
    EXPECT_GT(game.Score, game.TargetScore);
    EXPECT_EQ(game.Stage, 2);
    EXPECT_EQ(form.Image1->pixmap().toImage().pixel(40, 20), ColourOfFile("ome.bmp"));
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_FALSE(form.PaintBox1->isEnabled());
    EXPECT_TRUE(reporter.reports.isEmpty());

    // The next Start lays a stage-2 board with its badge.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(game.ObstacleCount, 5);
    EXPECT_EQ(form.pictures()[PictureId::BackBuffer].image().pixel(670, 80),
              ColourOfFile("lev-2.bmp"));
}

}  // namespace
}  // namespace dromly::test
