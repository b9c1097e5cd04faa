// What the main window's creation loads and sets, and the water timer's first
// tick that leaves it idle.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "picture_folder.h"
#include "platform/picture_file.h"
#include "platform/picture_set.h"
#include "platform/start_up_reads.h"
#include "ui/main/tform1.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

// The strips' last frames have colours of their own.
QRgb BottomRightColour(PictureId id) {
    if (id == PictureId::ClownStrip) return ClownFrameColour(6);
    if (id == PictureId::DogStrip) return DogFrameColour(2);
    return ColourOfFile(DefaultFileOf(id));
}

QRgb ShownPixel(const QLabel* label, int x, int y) {
    return label->pixmap().toImage().pixel(x, y);
}

TEST(StartUp, LoadsEveryPictureAtItsSize) {
    PictureFolder folder;
    RecordingReporter reporter;
    TForm1 form(&reporter);
    EXPECT_TRUE(reporter.reports.isEmpty());
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        const Picture& picture = form.pictures()[id];
        EXPECT_EQ(picture.width(), ListedSize(id).width) << DefaultFileOf(id);
        EXPECT_EQ(picture.height(), ListedSize(id).height) << DefaultFileOf(id);
        EXPECT_EQ(picture.image().pixel(picture.width() - 1, picture.height() - 1),
                  BottomRightColour(id))
            << DefaultFileOf(id);
    }
}

TEST(StartUp, ReportsEveryUnreadablePictureOnceAndStillSetsTheDefaults) {
    PictureFolder folder;
    folder.Remove("pt.bmp");
    folder.Write("inu.bmp", QByteArray("not a picture"));
    RecordingReporter reporter;
    TForm1 form(&reporter);

    ASSERT_EQ(reporter.reports.size(), 1);
    const QString said = reporter.reports.front().join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QStringLiteral("pt.bmp"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("inu.bmp"))) << said.toStdString();
    EXPECT_EQ(reporter.reports.front().size(), 2);

    // The pictures after the failures loaded, and the failed ones are blank at their size.
    EXPECT_EQ(form.pictures()[PictureId::CelebrationBackdrop].image().pixel(0, 0),
              ColourOfFile(DefaultFileOf(PictureId::CelebrationBackdrop)));
    EXPECT_EQ(form.pictures()[PictureId::FixedPipeSheet].width(), 240);
    EXPECT_EQ(form.pictures()[PictureId::DogStrip].width(), 192);

    const Game& game = form.game();
    EXPECT_EQ(game.Stage, 1);
    EXPECT_EQ(game.ObstacleCount, 3);
    EXPECT_EQ(game.GameSettings.StartDelay.Current, 10000);
    EXPECT_EQ(game.GameSettings.WaterInterval.Current, 110);
    EXPECT_EQ(game.GameSettings.AdvanceScore.Current, 2000);
    EXPECT_EQ(game.Appearance.BackgroundFile, "bord-5.bmp");
    EXPECT_EQ(game.Appearance.FixedPipeSheetFile, "pt.bmp");
}

TEST(StartUp, TheFirstWaterTickEndsTheGameThatNeverBegan) {
    PictureFolder folder;
    RecordingReporter reporter;
    TForm1 form(&reporter);
    EXPECT_TRUE(form.Timer2.isActive());
    EXPECT_EQ(form.Timer2.interval(), 130);
    EXPECT_EQ(ShownPixel(form.Image1, 45, 2), qRgb(255, 255, 0));  // the built-in "終わり"

    ASSERT_TRUE(WaitUntil([&] { return !form.Timer2.isActive(); }, 2000));
    EXPECT_EQ(ShownPixel(form.Image1, 45, 2), ColourOfFile("go.bmp"));
    EXPECT_TRUE(form.Image1->isVisible() || !form.isVisible());
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_TRUE(form.Button2->isEnabled());
    // The score row now shows 000000 in the non-negative strip.
    const QImage& board = form.pictures()[PictureId::BackBuffer].image();
    EXPECT_EQ(board.pixel(663, 113), ColourOfFile(DefaultFileOf(PictureId::ScoreDigits)));
    EXPECT_EQ(board.pixel(744, 132), ColourOfFile(DefaultFileOf(PictureId::ScoreDigits)));
    EXPECT_EQ(board.pixel(675, 113),
              ColourOfFile(DefaultFileOf(PictureId::BackBuffer)));  // the gap between digits
}

// The window takes its pictures from the start-up reads as it would read them
// itself: the same pictures, and the same one report of every bad file.
TEST(StartUp, PicturesReadAtStartAreTheWindowsOwn) {
    PictureFolder folder;
    folder.Remove("pt.bmp");
    folder.Write("inu.bmp", QByteArray("not a picture"));
    RecordingReporter readItself;
    TForm1 plain(&readItself);

    RecordingReporter readEarly;
    StartUpReads reads(StartUpReads::StartingLook());
    reads.SetScale(1);
    TForm1 early(&readEarly);
    EXPECT_EQ(readEarly.reports, readItself.reports);
    ASSERT_EQ(readEarly.reports.size(), 1);
    EXPECT_EQ(readEarly.reports.front().size(), 2);
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        EXPECT_EQ(early.pictures()[id].image(), plain.pictures()[id].image()) << DefaultFileOf(id);
    }
    // Each file was taken from the reads, and only once.
    for (const StartUpReads::File& file : StartUpReads::StartingLook())
        EXPECT_FALSE(reads.Take(file.name, file.size, 1)) << file.name.toStdString();
}

// At scale 2 the reads choose each file's double copy as the window would: the
// one of exactly twice the size, never one of another size.
TEST(StartUp, StartUpReadsChooseTheDoubleCopiesAtScale2) {
    PictureFolder folder;
    QImage doubled(759 * 2, 494 * 2, QImage::Format_RGB32);
    doubled.fill(qRgb(1, 2, 3));
    ASSERT_TRUE(doubled.save(folder.Path("bord-5@2x.bmp"), "BMP"));
    QImage misfit(281 * 2, 40 * 2, QImage::Format_RGB32);
    misfit.fill(qRgb(4, 5, 6));
    ASSERT_TRUE(misfit.save(folder.Path("p@2x.bmp"), "BMP"));

    const auto readItself = [](const char* file, PictureSize size) {
        return ReadPictureFile(QString::fromLatin1(file), size, 2, nullptr);
    };
    const QImage board = readItself("bord-5.bmp", {759, 494});
    const QImage pipes = readItself("p.bmp", {280, 40});
    ASSERT_EQ(board.devicePixelRatio(), 2);
    ASSERT_EQ(pipes.devicePixelRatio(), 1);

    StartUpReads reads(StartUpReads::StartingLook());
    reads.SetScale(2);
    const std::optional<PictureRead> earlyBoard =
        reads.Take(QStringLiteral("bord-5.bmp"), {759, 494}, 2);
    const std::optional<PictureRead> earlyPipes = reads.Take(QStringLiteral("p.bmp"), {280, 40}, 2);
    ASSERT_TRUE(earlyBoard && earlyPipes);
    EXPECT_EQ(earlyBoard->image, board);
    EXPECT_EQ(earlyBoard->image.devicePixelRatio(), 2);
    EXPECT_EQ(earlyPipes->image, pipes);
    EXPECT_EQ(earlyPipes->image.devicePixelRatio(), 1);
    // Read for scale 2, nothing is handed out for another scale.
    EXPECT_FALSE(reads.Take(QStringLiteral("kozi1.bmp"), {40, 40}, 1));
}

}  // namespace
}  // namespace dromly::test
