// What the main window's creation loads and sets, and the water timer's first
// tick that leaves it idle.
#include <map>
#include <string>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "game/celebration_strips.h"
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

// The celebration's pictures are checked then, but their pixels are made
// only for its first frame.
TEST(StartUp, LoadsEveryPictureAtItsSize) {
    PictureFolder folder;
    RecordingReporter reporter;
    TForm1 form(&reporter);
    EXPECT_TRUE(reporter.reports.isEmpty());
    const auto expectLoaded = [&](PictureId id) {
        const Picture& picture = form.pictures()[id];
        EXPECT_EQ(picture.width(), ListedSize(id).width) << DefaultFileOf(id);
        EXPECT_EQ(picture.height(), ListedSize(id).height) << DefaultFileOf(id);
        EXPECT_EQ(picture.image().pixel(picture.width() - 1, picture.height() - 1),
                  BottomRightColour(id))
            << DefaultFileOf(id);
    };
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        if (ShownOnlyInCelebration(id))
            EXPECT_FALSE(form.pictures()[id].HoldsPixels()) << DefaultFileOf(id);
        else
            expectLoaded(id);
    }
    form.game().Timer3Timer();  // the celebration's first frame
    for (const PictureId id :
         {PictureId::ClownStrip, PictureId::DogStrip, PictureId::CelebrationBackdrop})
        expectLoaded(id);
    EXPECT_TRUE(reporter.reports.isEmpty());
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

    // The pictures after the failures loaded (the celebration's for its first
    // frame, with no second report), and the failed ones are blank at their size.
    EXPECT_EQ(form.pictures()[PictureId::ObstacleImage].image().pixel(0, 0),
              ColourOfFile(DefaultFileOf(PictureId::ObstacleImage)));
    form.game().Timer3Timer();
    EXPECT_EQ(form.pictures()[PictureId::CelebrationBackdrop].image().pixel(0, 0),
              ColourOfFile(DefaultFileOf(PictureId::CelebrationBackdrop)));
    EXPECT_EQ(reporter.reports.size(), 1);
    EXPECT_EQ(form.pictures()[PictureId::FixedPipeSheet].width(), 240);
    EXPECT_EQ(form.pictures()[PictureId::DogStrip].width(), 192);
    EXPECT_EQ(form.pictures()[PictureId::DogStrip].image().pixel(0, 0), qRgb(255, 255, 255));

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

// At scale 2 each file's double copy stands in for it when it has exactly
// twice its size and can be read; the file itself must still be usable.
// Whatever scale the start-up reads expected, the window gets what it would
// read itself at its own: read at once when the guess was right, read again
// when it was wrong.
TEST(StartUp, StartUpReadsGiveWhatTheWindowWouldReadAtItsScale) {
    PictureFolder folder;
    const auto plain = [](int width, int height, QRgb colour) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    ASSERT_TRUE(plain(759 * 2, 494 * 2, qRgb(1, 2, 3)).save(folder.Path("bord-5@2x.bmp"), "BMP"));
    ASSERT_TRUE(plain(281 * 2, 40 * 2, qRgb(4, 5, 6)).save(folder.Path("p@2x.bmp"), "BMP"));
    ASSERT_TRUE(plain(25 * 2, 25 * 2, qRgb(7, 8, 9)).save(folder.Path("lev-2@2x.bmp"), "BMP"));
    folder.Write("lev-2.bmp", QByteArray("not a picture"));  // its double copy is of no use
    folder.Write("kozi1@2x.bmp", QByteArray("not a picture"));
    // As the window reads them itself, with no start-up reads alive.
    struct Read {
        QImage image;
        QString problem;
    };
    const auto readItself = [](const StartUpReads::File& file, int scale) {
        Read read;
        read.image = ReadPictureFile(file.name, file.size, scale, &read.problem);
        return read;
    };
    std::map<std::pair<QString, int>, Read> itself;
    for (const StartUpReads::File& file : StartUpReads::StartingLook())
        for (int scale : {1, 2}) itself[{file.name, scale}] = readItself(file, scale);
    const auto at = [&](const char* file, int scale) -> const Read& {
        return itself.at({QString::fromLatin1(file), scale});
    };
    EXPECT_EQ(at("bord-5.bmp", 2).image.devicePixelRatio(), 2);
    EXPECT_EQ(at("bord-5.bmp", 2).image.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(at("p.bmp", 2).image.devicePixelRatio(), 1);  // the copy of the wrong size
    EXPECT_EQ(at("p.bmp", 2).image.size(), QSize(280, 40));
    EXPECT_TRUE(at("lev-2.bmp", 2).image.isNull());
    EXPECT_EQ(at("lev-2.bmp", 2).problem, at("lev-2.bmp", 1).problem);
    EXPECT_FALSE(at("lev-2.bmp", 2).problem.isEmpty());
    EXPECT_EQ(at("kozi1.bmp", 2).image.devicePixelRatio(), 1);  // the copy unreadable
    EXPECT_FALSE(at("kozi1.bmp", 2).image.isNull());

    struct Guess {
        int expected;  // 0: none
        int told;
    };
    for (const Guess guess : {Guess{1, 1}, Guess{2, 2}, Guess{2, 1}, Guess{1, 2}, Guess{0, 2}}) {
        const std::string name =
            "expected " + std::to_string(guess.expected) + ", told " + std::to_string(guess.told);
        StartUpReads reads(StartUpReads::StartingLook(), [guess] { return guess.expected; });
        if (guess.expected != 0) {
            ASSERT_TRUE(WaitUntil([&] { return reads.AllReadAt(guess.expected); }, 5000)) << name;
        }
        reads.SetScale(guess.told);
        // Read for one scale, nothing is handed out for another, and the file stays there.
        EXPECT_FALSE(reads.Take(QStringLiteral("kozi1.bmp"), {40, 40}, 3 - guess.told)) << name;
        for (const StartUpReads::File& file : StartUpReads::StartingLook()) {
            const std::optional<PictureRead> early = reads.Take(file.name, file.size, guess.told);
            ASSERT_TRUE(early) << name << ": " << file.name.toStdString();
            const Read& own = itself.at({file.name, guess.told});
            EXPECT_EQ(early->image, own.image) << name << ": " << file.name.toStdString();
            EXPECT_EQ(early->image.devicePixelRatio(), own.image.devicePixelRatio())
                << name << ": " << file.name.toStdString();
            EXPECT_EQ(early->problem, own.problem) << name << ": " << file.name.toStdString();
        }
    }
}

}  // namespace
}  // namespace dromly::test
