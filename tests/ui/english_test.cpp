// The game in English, as a player whose desktop speaks another language
// meets it: no Japanese on any window, box or picture but the title; and
// which desktops get which language.
#include <functional>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "game/panel_places.h"
#include "game/scoring.h"
#include "game/setting_ranges.h"
#include "game/stages.h"
#include "picture_folder.h"
#include "platform/player_language.h"
#include "platform/to_qrect.h"
#include "saved/comfort_store.h"
#include "shown_texts.h"
#include "ui/main/app_title.h"
#include "ui/main/board_surface.h"
#include "ui/main/builtin_pictures.h"
#include "ui/main/comfort_overlays.h"
#include "ui/main/how_to_play.h"
#include "ui/main/message_box_reporter.h"
#include "ui/main/player_comforts.h"
#include "ui/main/tform1.h"
#include "ui/side/difficulty_picture.h"
#include "ui/side/radio_group.h"
#include "ui/side/tform2.h"
#include "ui/side/tform3.h"
#include "ui/side/tform4.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

// The characters of `text` that only Japanese writes: kana, kanji, the
// ideographic space and punctuation, the full-width forms, the long dash.
QString JapaneseIn(const QString& text) {
    // The offending characters themselves are returned, not a yes or no, so a failed comparison
    // with an empty string prints just the letters that slipped through. Text with none of them
    // gives an empty string.
    QString found;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) ||
            (u >= 0xff00 && u <= 0xffef) || u == 0x2015)
            found += c;
    }
    return found;
}

// An overlay as it is painted over `background`.
QImage Painted(const BoardOverlay& overlay, const QImage& background) {
    // The overlay paints on a deep copy, so `background` keeps its own pixels: Paint is still
    // handed it unpainted, and the next overlay drawn over it starts from the same picture.
    QImage image = background.copy();
    QPainter painter(&image);
    overlay.Paint(painter, background);
    return image;
}

TEST(DesktopLanguage, JapaneseCAndNoLocaleGiveJapaneseAndEveryOtherLanguageEnglish) {
    // The first entry of the list decides. German with Japanese further down is English, and so is
    // an unknown language followed by "C"; "C" and "POSIX" count as no locale where they come
    // first, just as an empty list does.
    const struct {
        QStringList uiLanguages;
        Language expected;
    } cases[] = {
        {{}, Language::Japanese},
        {{"C"}, Language::Japanese},
        {{"POSIX"}, Language::Japanese},
        {{"ja-JP", "ja-Jpan-JP", "ja"}, Language::Japanese},
        {{"ja"}, Language::Japanese},
        {{"en-US", "en-Latn-US", "en"}, Language::English},
        {{"en-GB", "en-Latn-GB"}, Language::English},
        {{"de", "de-Latn-DE", "de-DE", "ja", "ja-Jpan-JP"}, Language::English},
        {{"fr-FR"}, Language::English},
        {{"xx-YY", "C"}, Language::English},
    };
    // The joined list goes into the message, since otherwise a failure would show two enum values
    // and not which desktop was meant.
    for (const auto& c : cases)
        EXPECT_EQ(LanguageForDesktop(c.uiLanguages), c.expected)
            << c.uiLanguages.join(',').toStdString();
}

// The language belongs to the whole process, not to a window, so this fixture sets it before a
// test's body and puts Japanese back after it. Windows made in the body are gone by the time
// TearDown runs, and none of them lives through that change.
class English : public testing::Test {
protected:
    // A failed assertion here keeps the body from running, so a translation that cannot be loaded
    // shows up as this one failure and not as a string of wrong texts.
    void SetUp() override { ASSERT_TRUE(UseLanguage(Language::English)); }
    // Runs even when SetUp failed or the body ended early, so the tests that follow in the same
    // process start in Japanese.
    void TearDown() override { UseLanguage(Language::Japanese); }

    // Made anew for each test, so files removed or overwritten in one test do not reach the next.
    PictureFolder folder;
    // The forms hold a pointer to it; as a member of the fixture it outlives each form made in a
    // test's body.
    RecordingReporter reporter;
};

TEST_F(English, NoWindowShowsJapaneseButTheMainWindowsTitle) {
    TForm1 form(&reporter);
    form.show();
    // Timer2 is still running after the window is shown; the texts are gathered only once it has
    // stopped, and two seconds without that end the test.
    ASSERT_TRUE(WaitUntil([&] { return !form.Timer2.isActive(); }, 2000));
    EXPECT_EQ(form.windowTitle(), kMainCaption);
    // The title has just been compared with its constant. It is emptied before the texts are
    // gathered, because it is the one text allowed to be Japanese and would fail the check below.
    form.setWindowTitle({});
    // The texts of all four windows are joined, so one check covers them and a failure prints
    // every Japanese character found in any of them.
    const QString texts = ShownTexts(form) + ShownTexts(form.form2()) + ShownTexts(form.form3()) +
                          ShownTexts(form.form4());
    EXPECT_EQ(JapaneseIn(texts).toStdString(), "");
    EXPECT_EQ(form.Button1->text().toStdString(), "Start");
    // The two buttons tell a player who reads no Japanese which key opens the help.
    EXPECT_TRUE(form.Button1->toolTip().contains("F1")) << form.Button1->toolTip().toStdString();
    EXPECT_TRUE(form.Button2->toolTip().contains("F1")) << form.Button2->toolTip().toStdString();
    EXPECT_EQ(form.form2().windowTitle().toStdString(), "Difficulty");
    EXPECT_EQ(form.form3().RadioGroup1->Item(1)->text().toStdString(), "Cherry");
    EXPECT_TRUE(reporter.reports.isEmpty());
}

TEST_F(English, HowToPlayIsInEnglishWithTheRulesNumbers) {
    HowToPlay help(nullptr);
    const Difficulty played{10000, 110, 2000};
    EXPECT_EQ(JapaneseIn(ShownTexts(help)).toStdString(), "");  // no records yet
    EXPECT_TRUE(help.Scores->text().contains("no records yet"))
        << help.Scores->text().toStdString();
    // Two states of the score list follow, as each may bring words of its own: first one kept
    // record with an undated current one, then an empty table with a record whose Board is a day.
    help.ShowScores({{4321, 3, "2026-05-01T09:07:00Z", played}}, {0, 0, {}, played});
    EXPECT_EQ(JapaneseIn(ShownTexts(help)).toStdString(), "");
    ScoreRecord today{0, 0, {}, played};
    today.Board = "2026-05-01";
    help.ShowScores({}, today);
    EXPECT_EQ(JapaneseIn(ShownTexts(help)).toStdString(), "");
    EXPECT_EQ(help.windowTitle().toStdString(), "How to play");
    // The numbers are the rules' own.
    const QString rules = HowToPlayText();
    // Each sentence is built from the constants the game itself uses, so changing a rule without
    // the help text following fails here. The delay is kept in milliseconds and told in seconds:
    // an initial value of 10000 is looked for as "(10 seconds at first)".
    for (const QString& fact :
         {QStringLiteral("(%1 seconds at first)").arg(kStartDelayRange.initial / 1000),
          QStringLiteral("your own pipes score %1 points").arg(CellPoints(kOwnPipeWeight)),
          QStringLiteral("%1 points straight and %2 points round a bend")
              .arg(CellPoints(kFixedStraightWeight))
              .arg(CellPoints(kFixedBendWeight)),
          QStringLiteral("costs %1 points").arg(kSkipCost),
          QStringLiteral("(%1 points at first)").arg(kAdvanceScoreRange.initial),
          QStringLiteral("There are %1 stages").arg(kLastStage),
          QStringLiteral("back to stage %1").arg(kFirstStage), QStringLiteral("Open How to play")})
        EXPECT_TRUE(rules.contains(fact)) << fact.toStdString();
}

TEST_F(English, ThePicturesWithWordsAreReadFromTheirEnglishVersions) {
    TForm1 form(&reporter);
    // One pixel is enough to tell which file was read, because ColourOfFile gives the colour
    // expected for a file's name.
    const auto shownAt = [](const PictureSet& pictures, PictureId id) {
        return pictures[id].image().pixel(0, 0);
    };
    EXPECT_EQ(shownAt(form.pictures(), PictureId::BackBuffer), ColourOfFile("bord-5-en.bmp"));
    form.game().Timer3Timer();  // the celebration's first frame reads its pictures
    EXPECT_EQ(shownAt(form.pictures(), PictureId::CelebrationBackdrop),
              ColourOfFile("endorg-en.bmp"));
    // Pictures without words are the same files in either language.
    EXPECT_EQ(shownAt(form.pictures(), PictureId::PipeSheet), ColourOfFile("p.bmp"));
    EXPECT_EQ(shownAt(form.pictures(), PictureId::ScoreDigits), ColourOfFile("as_dig_g.bmp"));
    // The start-up pass's result picture: the game lost.
    ASSERT_TRUE(WaitUntil([&] { return !form.Timer2.isActive(); }, 2000));
    EXPECT_EQ(form.Image1->pixmap().toImage().pixel(45, 2), ColourOfFile("go-en.bmp"));
    // Another background, chosen in the appearance window, and a new game on it.
    form.form3().RadioGroup1->Item(2)->click();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // The setting holds the plain name; the "-en" version is picked only when the file is read. A
    // chosen background is thus not tied to the language it was chosen in.
    EXPECT_EQ(form.game().Appearance.BackgroundFile, "bord-3.bmp");
    EXPECT_EQ(shownAt(form.pictures(), PictureId::BackBuffer), ColourOfFile("bord-3-en.bmp"));
    EXPECT_TRUE(reporter.reports.isEmpty());
}

TEST_F(English, TheReportNamesTheFileReadAndSaysWhyInEnglish) {
    // Both files are spoilt before the form is made, because it reads its pictures while being
    // constructed: the report is already there on the line after.
    folder.Remove("bord-5-en.bmp");
    // Just the two letters a BMP file begins with and nothing behind them, so the file is found
    // but cannot be read as a picture. That gives the second of the two reasons.
    folder.Write("endorg-en.bmp", "BM");
    TForm1 form(&reporter);
    // Both files come in a single report, the celebration's too, though no celebration has been
    // shown. The assertion also guards the indexing of reports[0] below.
    ASSERT_EQ(reporter.reports.size(), 1);
    EXPECT_EQ(reporter.reports[0],
              QStringList({"bord-5-en.bmp (no such file)", "endorg-en.bmp (not a BMP picture)"}));
    MessageBoxReporter boxes(nullptr);
    boxes.ReportUnreadableFiles(reporter.reports[0]);
    QMessageBox* box = nullptr;
    // The reporter hands back no box, so it is looked for among the application's top-level
    // windows. This works because the report returns while its box is still open.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<QMessageBox*>(widget)) box = shown;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(),
              "These picture files could not be read:\n\nbord-5-en.bmp (no such file)\n"
              "endorg-en.bmp (not a BMP picture)");
    EXPECT_EQ(JapaneseIn(ShownTexts(*box)).toStdString(), "");
    box->close();
}

// The pictures the program draws itself have words of their own: drawn in
// English, they differ from the Japanese drawing.
TEST_F(English, TheProgramsOwnPicturesAreLetteredInEnglish) {
    TForm1 form(&reporter);
    BoardSurface& surface = *form.PaintBox1;
    const QImage& background = form.pictures()[PictureId::BackBuffer].image();
    // The overlays get fixed values, here 9 and below 2000, so the two drawings of each can differ
    // by their lettering alone.
    const DelayCountdown countdown(surface, ToQRect(kResultPicturePlace), [] { return 9; });
    const AdvanceScoreNote advance(surface, [] { return 2000; });
    BestScoreNote best(surface);
    best.SetBest(1234, false);
    BestScoreNote bestOfToday(surface);
    bestOfToday.SetBest(1234, true);
    const PauseCover pause(surface);
    // Functions and not finished images, because each picture is drawn twice, once in either
    // language. The name beside it goes into the failure message.
    const std::pair<const char*, std::function<QImage()>> drawings[] = {
        {"the first result picture", [] { return FinishedPicture().toImage(); }},
        {"the difficulty window's picture", [] { return DifficultyPicture(); }},
        {"the countdown", [&] { return Painted(countdown, background); }},
        {"the advance score", [&] { return Painted(advance, background); }},
        {"the best score", [&] { return Painted(best, background); }},
        {"today's best score", [&] { return Painted(bestOfToday, background); }},
        {"the pause", [&] { return Painted(pause, background); }},
    };
    std::vector<QImage> english;
    for (const auto& [name, draw] : drawings) english.push_back(draw());
    // The same overlay objects are drawn again without being rebuilt, so they must look up their
    // words when painting and not when constructed.
    UseLanguage(Language::Japanese);
    for (std::size_t i = 0; i < english.size(); ++i)
        EXPECT_NE(english[i], drawings[i].second()) << drawings[i].first;
}

// The choice in 遊び方 is kept for the next start, which the game reads
// before anything else; the window shows it when opened again.
TEST_F(English, TheLanguageChosenInHowToPlayIsKeptForTheNextStart) {
    for (const LanguageChoice language :
         {LanguageChoice::Japanese, LanguageChoice::English, LanguageChoice::Desktop}) {
        SCOPED_TRACE(static_cast<int>(language));
        {
            // This window is destroyed at the end of the inner block, before the store is asked,
            // so the choice has to be saved by then and cannot be read from a living window.
            TForm1 form(&reporter);
            form.comforts().ShowHowToPlay();
            HowToPlay* help = form.comforts().HowToPlayWindow();
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->LanguageBox->count(), 3);
            // The enum's value serves as the index in the box, so the order of LanguageChoice and
            // the order of the box's entries must change together.
            help->LanguageBox->setCurrentIndex(static_cast<int>(language));
        }
        EXPECT_EQ(ComfortStore::ChosenLanguage(), language);
        TForm1 again(&reporter);
        again.comforts().ShowHowToPlay();
        EXPECT_EQ(again.comforts().HowToPlayWindow()->LanguageBox->currentIndex(),
                  static_cast<int>(language));
    }
    UseLanguage(Language::Japanese);
    HowToPlay help(nullptr);
    // Each language is listed under its own name whatever the game speaks: "English" stays
    // "English" in the Japanese window.
    EXPECT_EQ(help.LanguageBox->itemText(1).toStdString(), "日本語");
    EXPECT_EQ(help.LanguageBox->itemText(2).toStdString(), "English");
    EXPECT_TRUE(ShownTexts(help).contains(QStringLiteral("言語 / Language")));
}

// Back in Japanese, everything is as it always was.
TEST_F(English, JapaneseAgainGivesTheOriginalTextsAndFiles) {
    // Switched before the form is made, so its texts and pictures are Japanese from the first.
    UseLanguage(Language::Japanese);
    TForm1 form(&reporter);
    EXPECT_EQ(form.Button1->text().toStdString(), "開始");
    EXPECT_EQ(form.form2().windowTitle().toStdString(), "難易度設定");
    EXPECT_EQ(form.pictures()[PictureId::BackBuffer].image().pixel(0, 0),
              ColourOfFile("bord-5.bmp"));
}

}  // namespace
}  // namespace dromly::test
