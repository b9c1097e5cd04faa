// What a desktop's screenshot of the game shows, checked against the game's
// own picture of its normal window. For the tests that run the real program
// under a window manager or a compositor:
//
//   dromly_screen_check reference OUT.png
//       run in the data folder, offscreen: the normal window as the game
//       draws it once its first water tick has ended the game never begun
//   dromly_screen_check fullscreen SHOT.png REFERENCE.png [RATIO]
//       SHOT is the whole screen, of RATIO device pixels a logical one (1):
//       the game centred at the largest whole scale on one plain dark
//       surround, and the board, the buttons and the result picture each
//       drawn (their pixels, taken block by block, close to the reference's)
//   dromly_screen_check cells BEFORE.png AFTER.png CELL [RATIO]
//       two screenshots of the fullscreen game: the board's cell CELL (1 ..
//       192) changed and no other cell did
//   dromly_screen_check empty SHOT.png PICTURE.bmp [RATIO]
//       prints a cell of the fullscreen game that shows PICTURE (the
//       background of twice the resolution) as it is: an empty one
//   dromly_screen_check board SHOT.png PICTURE.bmp
//       the board's 16 x 12 cells are somewhere on SHOT as PICTURE holds
//       them, pixel for pixel (a picture of twice the resolution on a screen
//       of twice the density)
//
// Each prints what it found and exits 1 on a difference.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QApplication>
#include <QColorSpace>
#include <QImage>
#include <QString>
#include <QTest>

#include "game/geometry.h"
#include "game/panel_places.h"
#include "platform/japanese_fonts.h"
#include "platform/sound_module.h"
#include "platform/to_qrect.h"
#include "ui/main/stage_fit.h"
#include "ui/main/tform1.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

constexpr QSize kGame(TForm1::kClientWidth, TForm1::kClientHeight);
const QRect kBoard(kBoardLeft, kBoardTop, kColumns* kCellSize, kRows* kCellSize);
// The mean difference, per channel, between a drawn control and its
// reference: the same button drawn at twice the size, its one-pixel frame and
// lettering averaged, differs by up to 24 levels; a light button missing from
// the dark panel by a hundred or more.
constexpr double kLargestMeanDifference = 40;

QImage Read(const char* file) {
    QImage image(QString::fromLocal8Bit(file));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", file);
        std::exit(2);
    }
    // Only the pixels count: a screenshot's file may name a colour space, a picture's none.
    image.setColorSpace(QColorSpace());
    return image.convertToFormat(QImage::Format_RGB32);
}

int Reference(const char* out) {
    TForm1 form1;
    form1.show();
    if (!WaitUntil([&] { return form1.isVisible() && !form1.Timer2.isActive(); }, 5000)) {
        std::fprintf(stderr, "the first water tick never came\n");
        return 2;
    }
    QTest::qWait(100);
    return form1.grab().toImage().save(QString::fromLocal8Bit(out)) ? 0 : 2;
}

// The mean difference per channel between `area` of `shot`, each `scale` by
// `scale` block averaged, and the same area of the game's own `reference`.
double MeanDifference(const QImage& shot, QPoint origin, int scale, const QImage& reference,
                      QRect area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    const QRgb p =
                        shot.pixel(origin.x() + x * scale + dx, origin.y() + y * scale + dy);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            const int n = scale * scale;
            const QRgb q = reference.pixel(x, y);
            sum += std::abs(r / n - qRed(q)) + std::abs(g / n - qGreen(q)) +
                   std::abs(b / n - qBlue(q));
        }
    }
    return sum / (3.0 * area.width() * area.height());
}

int Fullscreen(const char* shotFile, const char* referenceFile, int ratio) {
    const QImage shot = Read(shotFile);
    const QImage reference = Read(referenceFile);
    if (reference.size() != kGame) {
        std::printf("FAIL: the reference is %dx%d\n", reference.width(), reference.height());
        return 1;
    }
    const StageFit fit = FitStage(shot.size() / ratio, kGame);
    const QRect stage(fit.origin * ratio, kGame * fit.scale * ratio);
    std::printf("screen %dx%d at ratio %d: the game at %dx at (%d,%d)\n", shot.width(),
                shot.height(), ratio, fit.scale, stage.x(), stage.y());
    int failures = 0;
    const QRgb surround = shot.pixel(0, 0);
    if (qGray(surround) >= 40) {
        std::printf("FAIL: the surround is not dark: #%06x\n", surround & 0xffffff);
        ++failures;
    }
    int off = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!stage.contains(x, y) && shot.pixel(x, y) != surround) ++off;
    if (off > 0) {
        std::printf("FAIL: %d pixels around the game are not the surround's colour\n", off);
        ++failures;
    }
    // The game's own edges are not the surround.
    for (const QPoint at :
         {stage.topLeft(), stage.topRight(), stage.bottomLeft(), stage.bottomRight()}) {
        if (shot.pixel(at) == surround) {
            std::printf("FAIL: the game's corner (%d,%d) is the surround's colour\n", at.x(),
                        at.y());
            ++failures;
        }
    }
    const struct {
        const char* name;
        QRect place;
    } parts[] = {
        {"the board", kBoard},
        {"Start", ToQRect(kStartButtonPlace)},
        {"the skip button", ToQRect(kSkipButtonPlace)},
        {"the result picture", ToQRect(kResultPicturePlace)},
        {"Settings", ToQRect(kSettingsButtonPlace)},
        {"the whole game", QRect(QPoint(0, 0), kGame)},
    };
    for (const auto& part : parts) {
        const double difference =
            MeanDifference(shot, stage.topLeft(), fit.scale * ratio, reference, part.place);
        const bool drawn = difference <= kLargestMeanDifference;
        std::printf("%s %s: mean difference %.1f\n", drawn ? "drawn" : "FAIL: not drawn", part.name,
                    difference);
        if (!drawn) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

// Where the fullscreen game stands on a screen of `ratio` device pixels a
// logical one, in device pixels: its corner and its device pixels a pixel of
// the game.
StageFit DeviceFit(QSize screen, int ratio) {
    const StageFit fit = FitStage(screen / ratio, kGame);
    return {fit.scale * ratio, fit.origin * ratio};
}

int Cells(const char* beforeFile, const char* afterFile, const char* cellText, int ratio) {
    const QImage before = Read(beforeFile);
    const QImage after = Read(afterFile);
    const int pressed = std::atoi(cellText);
    const StageFit fit = DeviceFit(before.size(), ratio);
    int failures = 0;
    for (int cell = 1; cell <= kCells; ++cell) {
        const QRect square(fit.origin + QPoint(CellX(cell), CellY(cell)) * fit.scale,
                           QSize(kCellSize, kCellSize) * fit.scale);
        const bool changed = before.copy(square) != after.copy(square);
        if (changed != (cell == pressed)) {
            std::printf("FAIL: cell %d %s\n", cell, changed ? "changed" : "did not change");
            ++failures;
        }
    }
    if (failures == 0) std::printf("only cell %d changed\n", pressed);
    return failures == 0 ? 0 : 1;
}

int Empty(const char* shotFile, const char* pictureFile, int ratio) {
    const QImage shot = Read(shotFile);
    const QImage picture = Read(pictureFile);
    const StageFit fit = DeviceFit(shot.size(), ratio);
    const int held = picture.width() / kGame.width();
    // Shown at a whole multiple of the scale it is held at, each of its
    // pixels a square of the screen's.
    if (held < 1 || fit.scale % held != 0) {
        std::printf("FAIL: the game is shown at %dx, the picture is held at %dx\n", fit.scale,
                    held);
        return 1;
    }
    const int enlarged = fit.scale / held;
    for (int cell = 1; cell <= kCells; ++cell) {
        const QPoint corner = QPoint(CellX(cell), CellY(cell)) * held;
        const QSize size = QSize(kCellSize, kCellSize) * held;
        const QImage expected = picture.copy(QRect(corner, size)).scaled(size * enlarged);
        if (shot.copy(QRect(fit.origin + corner * enlarged, size * enlarged)) == expected) {
            std::printf("%d\n", cell);
            return 0;
        }
    }
    std::printf("FAIL: no cell shows the background as it is\n");
    return 1;
}

// Where `part` of `picture` stands in `shot`, pixel for pixel, if anywhere.
std::optional<QPoint> Find(const QImage& shot, const QImage& picture, QRect part) {
    const QRgb first = picture.pixel(part.topLeft());
    for (int y = 0; y + part.height() <= shot.height(); ++y)
        for (int x = 0; x + part.width() <= shot.width(); ++x)
            if (shot.pixel(x, y) == first &&
                shot.copy(QRect(QPoint(x, y), part.size())) == picture.copy(part))
                return QPoint(x, y);
    return std::nullopt;
}

int Board(const char* shotFile, const char* pictureFile) {
    const QImage shot = Read(shotFile);
    const QImage picture = Read(pictureFile);
    const int scale = picture.width() / kGame.width();
    const QRect board(kBoard.topLeft() * scale, kBoard.size() * scale);
    const std::optional<QPoint> at = Find(shot, picture, board);
    if (!at) {
        std::printf("FAIL: the board's %d pixels as %s holds them are nowhere on the screen\n",
                    board.width() * board.height(), pictureFile);
        return 1;
    }
    std::printf("the board's %d pixels at (%d,%d) are those of %s\n",
                board.width() * board.height(), at->x(), at->y(), pictureFile);
    return 0;
}

// The optional last argument RATIO (1 without it), when there are `withIt` arguments.
int RatioArgument(int argc, char* argv[], int withIt) {
    return argc == withIt ? std::max(1, std::atoi(argv[withIt - 1])) : 1;
}

}  // namespace
}  // namespace dromly::test

int main(int argc, char* argv[]) {
    using namespace dromly::test;
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (command == QLatin1String("reference") && argc == 3) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        dromly::InstallJapaneseFontSubstitutes();
        dromly::SoundModule::SetDefaultFile(QStringLiteral(DROMLY_SOUND_MODULE_FILE));
        return Reference(argv[2]);
    }
    QCoreApplication app(argc, argv);
    if (command == QLatin1String("fullscreen") && (argc == 4 || argc == 5))
        return Fullscreen(argv[2], argv[3], RatioArgument(argc, argv, 5));
    if (command == QLatin1String("cells") && (argc == 5 || argc == 6))
        return Cells(argv[2], argv[3], argv[4], RatioArgument(argc, argv, 6));
    if (command == QLatin1String("empty") && (argc == 4 || argc == 5))
        return Empty(argv[2], argv[3], RatioArgument(argc, argv, 5));
    if (command == QLatin1String("board") && argc == 4) return Board(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: dromly_screen_check reference OUT | fullscreen SHOT REFERENCE [RATIO] | "
                 "cells BEFORE AFTER CELL [RATIO] | empty SHOT PICTURE [RATIO] | board SHOT "
                 "PICTURE\n");
    return 2;
}
