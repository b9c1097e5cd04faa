// Snapshots drawn with the window's own drawing code, from pictures of plain
// colours made here, so every pixel says where it came from.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include "replay_harness.h"

namespace dromly::testing {
namespace {

const QColor kBackground(128, 128, 128);
const QColor kObstacle(90, 60, 30);
const QColor kBlue(0, 0, 255);
// Columns follow the codes from 0, so Piece(0) is code 1 and the queue 2 3 4 5 shows as Piece(1)
// to Piece(4).
QColor Piece(int column) {
    return QColor(200, 20 * column, 40);
}
// Column 0 is code 8, so the code 13 at cell 125 must show as Fixed(5).
QColor Fixed(int column) {
    return QColor(40, 200, 20 * column);
}
QColor Source(int column) {
    return QColor(20 * column, 40, 200);
}
QColor Digit(int d) {
    return QColor(0, 100 + 10 * d, 0);
}
QColor NegativeDigit(int d) {
    return QColor(100 + 10 * d, 0, 0);
}

QImage Strip(int width, int height, int cellWidth, QColor (*colour)(int)) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) image.setPixelColor(x, y, colour(x / cellWidth));
    return image;
}

QImage Plain(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// SetUp rebuilds the pictures for each test, so a test may delete one without harming the next.
// The process id in the name keeps test programs running at the same time apart.
class Snapshot : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("dromly-snapshot-test-" + std::to_string(::getpid()));

    void SetUp() override {
        std::filesystem::create_directories(dir);
        Save(Plain(759, 494, kBackground), "bord-5.bmp");
        Save(Strip(280, 40, 40, Piece), "p.bmp");
        Save(Strip(240, 40, 40, Fixed), "pt.bmp");
        Save(Strip(160, 40, 40, Source), "ps.bmp");
        Save(Plain(40, 40, kObstacle), "kozi1.bmp");
        Save(Strip(132, 20, 12, Digit), "as_dig_g.bmp");
        Save(Strip(132, 20, 12, NegativeDigit), "as_dig.bmp");
        Save(Plain(25, 25, Qt::yellow), "lev-2.bmp");
        Save(Plain(25, 25, Qt::cyan), "lev-3.bmp");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Save(const QImage& image, const char* name) {
        // ASSERT_TRUE returns from Save alone: SetUp goes on to the next picture, and gtest then
        // leaves out the test body because a fatal failure is on record.
        ASSERT_TRUE(image.save(QString::fromStdString((dir / name).string()), "BMP"));
    }

    // Runs the replay in the picture folder; its status and its messages.
    std::pair<int, std::string> Replay(const std::string& script) {
        // The unnamed stream closes at the end of this statement, so the script is on disk before
        // the program opens it.
        std::ofstream(dir / "script.txt") << script;
        // Pictures and snapshots are named without a folder, so the program has to run inside dir,
        // and a relative DROMLY_REPLAY_BINARY would be looked up from there. The 2>&1 puts error
        // messages into the returned text.
        const std::string command =
            "cd '" + dir.string() + "' && '" + DROMLY_REPLAY_BINARY + "' script.txt 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
    }
    QImage Load(const char* name) { return QImage(QString::fromStdString((dir / name).string())); }
};

// Source at 100 facing right, a straight at 101, the queue 2 3 4 5; the water
// has drawn eight lines, the score is 16.
const std::string kGame = StartAndLay({}, {{101, 1}}, {2, 3, 4, 5}) +
                          "delay\ntick 6\nsnapshot first.png\nskip\nsnapshot second.png\n";

TEST_F(Snapshot, TheBoardAsTheWindowDrawsIt) {
    // The delay draws the first line and the six ticks draw seven more, as the tick that ends the
    // source's stroke also begins the straight's: 8 lines x 2 = 16.
    const auto [status, out] = Replay(kGame);
    ASSERT_EQ(status, 0) << out;
    const QImage board = Load("first.png");
    ASSERT_EQ(board.size(), QSize(759, 494));

    EXPECT_EQ(board.pixelColor(300, 400), kBackground);
    EXPECT_EQ(board.pixelColor(130, 250), Source(0)) << "the source at 100";
    EXPECT_EQ(board.pixelColor(170, 250), Piece(0)) << "the straight at 101";
    EXPECT_EQ(board.pixelColor(420, 60), kObstacle) << "the obstacle at 27";
    EXPECT_EQ(board.pixelColor(500, 300), Fixed(5)) << "the fixed bend at 125";
    EXPECT_EQ(board.pixelColor(680, 85), kBackground) << "no badge at stage 1";

    // The queue's four places, the first set apart above the skip button.
    const int tops[] = {261, 337, 379, 421};
    // Each place spans 40 pixels, x 684 to 723, so 683 and 724 lie just outside. The first ends at
    // y 300, which leaves 301 in the gap; the other three start 42 apart.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(board.pixelColor(684, tops[i]), Piece(i + 1)) << "place " << i + 1;
        EXPECT_EQ(board.pixelColor(723, tops[i] + 39), Piece(i + 1)) << "place " << i + 1;
        EXPECT_EQ(board.pixelColor(683, tops[i]), kBackground);
        EXPECT_EQ(board.pixelColor(724, tops[i]), kBackground);
    }
    EXPECT_EQ(board.pixelColor(700, 301), kBackground);

    // Eight lines of water: the source's seven and the straight's first, each
    // six pixels across the channel, without the end pixel.
    for (int x = 158; x <= 165; ++x)
        for (int y = 263; y <= 268; ++y) ASSERT_EQ(board.pixelColor(x, y), kBlue) << x << ", " << y;
    // These four pixels lie just outside the water. The source's stroke starts 33 right and 17
    // down from its cell's corner (125, 246), at (158, 263), and the eighth line is at x 165.
    EXPECT_EQ(board.pixelColor(158, 269), Source(0));
    EXPECT_EQ(board.pixelColor(158, 262), Source(0));
    EXPECT_EQ(board.pixelColor(157, 265), Source(0));
    EXPECT_EQ(board.pixelColor(166, 265), Piece(0));

    // 000016 in the plain digits, the gaps between the places untouched.
    const int digits[] = {0, 0, 0, 0, 1, 6};
    for (int place = 0; place < 6; ++place) {
        // Digits are 12 wide and 20 high and start 14 apart: place 1 takes x 663 to 674 and y 113
        // to 132, then two columns of background come before 677.
        const int left = 663 + 14 * place;
        EXPECT_EQ(board.pixelColor(left, 113), Digit(digits[place])) << "place " << place + 1;
        EXPECT_EQ(board.pixelColor(left + 11, 132), Digit(digits[place])) << "place " << place + 1;
        EXPECT_EQ(board.pixelColor(left + 12, 120), kBackground);
        EXPECT_EQ(board.pixelColor(left, 112), kBackground);
        EXPECT_EQ(board.pixelColor(left, 133), kBackground);
    }

    // After a skip: -44 in the negative digits, the queue moved up.
    const QImage skipped = Load("second.png");
    // 16 - 60 = -44 shows as 000044. The x values are the left edges of places 4 to 6, starting
    // from 663 + 14 x 3 = 705.
    EXPECT_EQ(skipped.pixelColor(705, 120), NegativeDigit(0));
    EXPECT_EQ(skipped.pixelColor(719, 120), NegativeDigit(4));
    EXPECT_EQ(skipped.pixelColor(733, 120), NegativeDigit(4));
    EXPECT_EQ(skipped.pixelColor(700, 280), Piece(2));
}

TEST_F(Snapshot, ABadgeAtStageTwo) {
    // A first game clears a low target with eight straights along row 7.
    std::vector<Lay> lays;
    for (int cell = 101; cell <= 108; ++cell) lays.push_back({cell, 1});
    const auto [status, out] = Replay("set AdvanceScore 600\n" + StartAndLay({}, lays) +
                                      "run\nsnapshot ended.png\nstart\nsnapshot stage2.png\n");
    ASSERT_EQ(status, 0) << out;
    const QImage ended = Load("ended.png"), stage2 = Load("stage2.png");
    EXPECT_EQ(ended.pixelColor(484, 265), kBlue) << "the water's last line, on 108's right edge";
    EXPECT_EQ(ended.pixelColor(485, 265), kBackground);
    // The 25-pixel badge covers x 666 to 690 and y 73 to 97; yellow means lev-2.bmp, where cyan
    // would mean lev-3.bmp.
    EXPECT_EQ(stage2.pixelColor(666, 73), QColor(Qt::yellow));
    EXPECT_EQ(stage2.pixelColor(690, 97), QColor(Qt::yellow));
    EXPECT_EQ(stage2.pixelColor(691, 97), kBackground);
    EXPECT_EQ(stage2.pixelColor(484, 265), kBackground) << "Start wiped the last game";
}

TEST_F(Snapshot, AMissingPictureThatIsDrawnFromStopsTheSnapshot) {
    std::filesystem::remove(dir / "p.bmp");
    const auto [status, out] = Replay("tick\nsnapshot before.png\nstart\nsnapshot after.png\n");
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "before.png")) << "nothing was drawn from p.bmp yet";
    EXPECT_NE(out.find("line 4: snapshot: cannot read the picture p.bmp"), std::string::npos)
        << out;
}

}  // namespace
}  // namespace dromly::testing
