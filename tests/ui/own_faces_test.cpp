// The program carries faces of its own, cut from the installed fonts to the
// characters of the game's texts. Everything the game writes must come out
// exactly as the installed faces write it, and a character the own faces
// lack must still be drawn, by the installed face, not left out.
#include <functional>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "picture_folder.h"
#include "platform/japanese_fonts.h"
#include "shown_texts.h"
#include "ui/main/board_surface.h"
#include "ui/main/comfort_overlays.h"
#include "ui/main/how_to_play.h"
#include "ui/main/tform1.h"
#include "ui/side/tform2.h"
#include "ui/side/tform3.h"

namespace dromly::test {
namespace {

const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kMincho = QStringLiteral("ＭＳ 明朝");
const QString kPMincho = QStringLiteral("ＭＳ Ｐ明朝");

using Drawing = std::function<QImage()>;

bool Blank(const QImage& image) {
    const QImage plain = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != plain.pixel(0, 0)) return false;
    return true;
}

// Each drawing made with the installed fonts alone and again with the own
// faces first (all of one way, then all of the other: each switch makes the
// toolkit look its fonts up anew).
void ExpectSameLettering(const std::vector<std::pair<std::string, Drawing>>& drawings) {
    std::vector<QImage> installed;
    UseOwnFaces({});
    for (const auto& [what, draw] : drawings) installed.push_back(draw());
    UseOwnFaces(kOwnFacesFolder);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        SCOPED_TRACE(drawings[i].first);
        const QImage own = drawings[i].second();
        ASSERT_FALSE(installed[i].isNull());
        EXPECT_FALSE(Blank(installed[i])) << "nothing drawn";
        EXPECT_TRUE(own == installed[i]) << "the own face writes it otherwise";
    }
}

QImage Text(const QFont& font, const QString& text, double ratio) {
    const QSize size(QFontMetrics(font).horizontalAdvance(text) + 8, font.pixelSize() * 2);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return image;
}

QString CharactersOfTheTexts() {
    QFile file(QStringLiteral(DROMLY_FACE_CHARACTERS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << DROMLY_FACE_CHARACTERS;
    return QString::fromUtf8(file.readAll());
}

TEST(OwnFaces, StandFirstForEveryNameTheGameUses) {
    for (const QString& name : {kPGothic, kMincho, kPMincho}) {
        SCOPED_TRACE(name.toStdString());
        const QString own = OwnFaceFamily(name);
        ASSERT_FALSE(own.isEmpty()) << "the program carries no face for it";
        EXPECT_FALSE(own.contains(QStringLiteral("IPA"), Qt::CaseInsensitive));
        EXPECT_EQ(QFontInfo(JapaneseFont(name, 12)).family(), own);
        UseOwnFaces({});
        EXPECT_NE(QFontInfo(JapaneseFont(name, 12)).family(), own);
        UseOwnFaces(kOwnFacesFolder);
    }
}

// A face that cannot be used leaves the installed font in its place, said in
// one line that names each such file and why; the others stay the own.
TEST(OwnFaces, OneThatCannotBeUsedGivesWayToTheInstalledFont) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString at = folder.path() + QLatin1Char('/');
    {
        QFile broken(at + QStringLiteral("dromly-p-gothic.ttf"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("\0\1\0\0 not a face after all");
    }
    ASSERT_TRUE(QDir(at).mkdir(QStringLiteral("dromly-p-mincho.ttf")));
    ASSERT_TRUE(QFile::copy(kOwnFacesFolder + QStringLiteral("/dromly-mincho.ttf"),
                            at + QStringLiteral("dromly-mincho.ttf")));
    const QString kept = OwnFaceFamily(kMincho);

    const QString said = UseOwnFaces(folder.path());
    const std::string line = said.toStdString();
    EXPECT_FALSE(said.contains(QLatin1Char('\n'))) << line;
    EXPECT_TRUE(said.contains(at + QStringLiteral("dromly-p-gothic.ttf (not a font)"))) << line;
    EXPECT_TRUE(said.contains(at + QStringLiteral("dromly-p-mincho.ttf (not a regular file)")))
        << line;
    EXPECT_FALSE(said.contains(QStringLiteral("dromly-mincho"))) << line;
    EXPECT_EQ(QFontInfo(JapaneseFont(kPGothic, 12)).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(QFontInfo(JapaneseFont(kPMincho, 12)).family(), QStringLiteral("IPAPMincho"));
    EXPECT_EQ(QFontInfo(JapaneseFont(kMincho, 12)).family(), kept);

    const QString gone = UseOwnFaces(folder.path() + QStringLiteral("/gone"));
    EXPECT_TRUE(gone.contains(QStringLiteral("/gone/dromly-mincho.ttf (missing)")))
        << gone.toStdString();
    EXPECT_EQ(QFontInfo(JapaneseFont(kMincho, 12)).family(), QStringLiteral("IPAMincho"));

    EXPECT_EQ(UseOwnFaces(kOwnFacesFolder).toStdString(), "");
    EXPECT_EQ(QFontInfo(JapaneseFont(kPGothic, 12)).family(), OwnFaceFamily(kPGothic));
}

// Every character of the texts, in every face, at the heights the game
// writes it in, at the two densities it draws for.
TEST(OwnFaces, EveryCharacterOfTheTextsAsTheInstalledFaceWritesIt) {
    const QString characters = CharactersOfTheTexts();
    ASSERT_GT(characters.size(), 200);
    // The heights and weights each face is written in (the windows' fonts
    // and the notes), and the same at twice the density.
    struct Written {
        QString name;
        std::vector<int> pixels;
    };
    const Written faces[] = {
        {kPGothic, {11, 12, 14, 18, 26, 32, 44}}, {kMincho, {15, 26}}, {kPMincho, {13, 14, 15}}};
    std::vector<std::pair<std::string, Drawing>> drawings;
    for (const Written& face : faces)
        for (const int pixels : face.pixels)
            for (const bool bold : {false, true})
                for (const double ratio : {1.0, 2.0})
                    // In lines of 24, so that each line's layout is compared too.
                    for (int at = 0; at < characters.size(); at += 24)
                        drawings.emplace_back(face.name.toStdString() + " " +
                                                  std::to_string(pixels) + (bold ? " bold" : "") +
                                                  " at " + std::to_string(ratio) + ": " +
                                                  characters.mid(at, 24).toStdString(),
                                              [=, name = face.name] {
                                                  return Text(JapaneseFont(name, pixels, bold),
                                                              characters.mid(at, 24), ratio);
                                              });
    ExpectSameLettering(drawings);
}

// Characters no text of the game holds: drawn by the installed face.
TEST(OwnFaces, ACharacterTheyLackIsWrittenByTheInstalledFace) {
    const QString characters = CharactersOfTheTexts();
    std::vector<std::pair<std::string, Drawing>> drawings;
    for (const QString& text :
         {QStringLiteral("鬱"), QStringLiteral("開始ぬ設定"), QStringLiteral("é€")}) {
        for (const QChar c : text) {
            if (c == u'鬱' || c == u'ぬ' || c == u'é' || c == u'€') {
                ASSERT_FALSE(characters.contains(c)) << "a character of the texts after all";
            }
        }
        for (const QString& name : {kPGothic, kMincho, kPMincho})
            drawings.emplace_back(name.toStdString() + " " + text.toStdString(),
                                  [=] { return Text(JapaneseFont(name, 15), text, 1); });
    }
    ExpectSameLettering(drawings);
}

// A character the own faces lack is drawn by the installed font, often just
// as it would be, so the pictures alone would not tell: each own face must
// hold every character the windows show that the installed font holds.
TEST(OwnFaces, HoldEveryCharacterTheWindowsShow) {
    PictureFolder folder;
    RecordingReporter reporter;
    TForm1 form(&reporter);
    HowToPlay help(nullptr);
    const Difficulty played{10000, 110, 2000};
    const ScoreRecord game{4321, 3, "2026-05-01T09:07:00Z", played};
    help.ShowScores({game}, game);
    QString texts = ShownTexts(form) + ShownTexts(form.form2()) + ShownTexts(form.form3()) +
                    ShownTexts(help) + CharactersOfTheTexts();
    ASSERT_TRUE(texts.contains(QStringLiteral("開始")));
    ASSERT_TRUE(texts.contains(QStringLiteral("パイプの選択")));
    const struct {
        QString name, installed;
    } faces[] = {{kPGothic, QStringLiteral("IPAPGothic")},
                 {kMincho, QStringLiteral("IPAMincho")},
                 {kPMincho, QStringLiteral("IPAPMincho")}};
    for (const auto& [name, installed] : faces) {
        const QRawFont own = QRawFont::fromFont(QFont(OwnFaceFamily(name)));
        const QRawFont whole = QRawFont::fromFont(QFont(installed));
        ASSERT_EQ(QFontInfo(QFont(OwnFaceFamily(name))).family(), OwnFaceFamily(name));
        ASSERT_TRUE(whole.supportsCharacter(U'開')) << installed.toStdString();
        QString lacking;
        for (const char32_t c : texts.toUcs4()) {
            const QString character = QString::fromUcs4(&c, 1);
            if (whole.supportsCharacter(c) && !own.supportsCharacter(c) &&
                !lacking.contains(character))
                lacking += character;
        }
        EXPECT_EQ(lacking.toStdString(), "") << OwnFaceFamily(name).toStdString();
    }
}

// Whole windows, built afresh each way: the captions, their places and their
// lettering.
TEST(OwnFaces, EveryWindowAsWithTheInstalledFaces) {
    PictureFolder folder;
    const auto window = [](const std::function<QImage(TForm1&)>& grab) {
        return [grab] {
            RecordingReporter reporter;
            TForm1 form(&reporter);
            return grab(form);
        };
    };
    ExpectSameLettering({
        {"main window", window([](TForm1& form) { return form.grab().toImage(); })},
        {"difficulty window", window([](TForm1& form) { return form.form2().grab().toImage(); })},
        {"appearance window", window([](TForm1& form) { return form.form3().grab().toImage(); })},
        {"how to play, with its records",
         [] {
             HowToPlay help(nullptr);
             const Difficulty played{10000, 110, 2000};
             const ScoreRecord game{4321, 3, "2026-05-01T09:07:00Z", played};
             help.ShowScores({game, {-60, 1, "2025-12-31T23:59:59Z", played}}, game);
             help.resize(help.sizeHint());
             return help.grab().toImage();
         }},
        {"report box",
         [] {
             QMessageBox box(
                 QMessageBox::Warning, QStringLiteral("dromly12"),
                 QStringLiteral("次の画像ファイルを読み込めませんでした。\n\nbord-5.bmp"));
             return box.grab().toImage();
         }},
    });
}

// The notes and overlays the board shows, over a background of the game's.
TEST(OwnFaces, EveryNoteAndOverlayAsWithTheInstalledFaces) {
    PictureFolder folder;
    RecordingReporter reporter;
    TForm1 form(&reporter);
    BoardSurface& surface = *form.PaintBox1;
    const QImage& background = form.pictures()[PictureId::BackBuffer].image();
    const auto painted = [&](const BoardOverlay& overlay) {
        return [&] {
            QImage image = background.copy();
            QPainter painter(&image);
            overlay.Paint(painter, background);
            return image;
        };
    };
    const QRect resultPlace(658, 190, 89, 56);
    const DelayCountdown counting(surface, resultPlace, [] { return 9; });
    const DelayCountdown lastSeconds(surface, resultPlace, [] { return 2; });
    const AdvanceScoreNote advance(surface, [] { return 2000; });
    BestScoreNote noBest(surface);
    BestScoreNote best(surface);
    best.SetBest(-60, false);
    BestScoreNote bestOfToday(surface);
    bestOfToday.SetBest(2014, true);
    const PauseCover pause(surface);
    ExpectSameLettering({{"countdown", painted(counting)},
                         {"its last seconds", painted(lastSeconds)},
                         {"advance score", painted(advance)},
                         {"no best score yet", painted(noBest)},
                         {"best score", painted(best)},
                         {"today's best score", painted(bestOfToday)},
                         {"pause", painted(pause)}});
}

}  // namespace
}  // namespace dromly::test
