// What the next run of the game remembers: the mute and the choices of
// "遊び方", never the difficulty or the look; a damaged file of choices, or
// someone else's, gives the defaults, is never written, and the game goes on.
#include <algorithm>
#include <memory>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "game_window_fixture.h"
#include "platform/event_beeper.h"
#include "platform/water_sound.h"
#include "saved/comfort_store.h"
#include "ui/main/how_to_play.h"
#include "ui/side/radio_group.h"
#include "ui/side/tform2.h"
#include "ui/side/tform3.h"
#include "wait_until.h"

namespace dromly::test {
namespace {

using Remembered = GameWindow;

// In the board's own pixels: x 690 to 717 and y 468 to 489.
constexpr QRect kMuteMark(690, 468, 28, 22);

TEST_F(Remembered, TheNextRunIsMutedFromItsFirstSoundAndShowsTheMark) {
    Key(Qt::Key_M);
    ASSERT_TRUE(comforts().Muted());

    // The fixture's window is still open while this second one plays the next run, so the mute
    // must have been saved when the key was pressed, not when the window closes.
    SeededRandom chance{3};
    TForm1 next(&reporter, &chance);
    EXPECT_TRUE(next.comforts().Muted());
    EXPECT_TRUE(next.beeper().Muted()) << "before the start-up pass's warning beep";
    EXPECT_TRUE(next.waterSound().Muted());
    next.show();
    // The mark is painted over the board and is not in BackBuffer, so a difference within its
    // rectangle shows that it is on the screen.
    const QImage& nextBuffer = next.pictures()[PictureId::BackBuffer].image();
    EXPECT_NE(Shown(next).copy(kMuteMark), nextBuffer.copy(kMuteMark));

    Key(Qt::Key_M);  // unmuted here, the run after that is not muted
    SeededRandom chance2{4};
    EXPECT_FALSE(TForm1(&reporter, &chance2).comforts().Muted());
}

// Every choice with a check box, turned on in one run, is on in the next and
// the rest are off; turned off there, it is off in the run after.
TEST_F(Remembered, TheChoicesOfHowToPlayAreTakenUpAgain) {
    Key(Qt::Key_F1);
    HowToPlay* window = comforts().HowToPlayWindow();
    ASSERT_NE(window, nullptr);
    int boxes = 0;
    for (const ComfortChoiceRow& row : kComfortChoiceRows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(window->ChoiceBox(row.field) != nullptr, row.caption != nullptr);
        if (!row.caption) continue;
        ++boxes;
        EXPECT_EQ(window->ChoiceBox(row.field)->text().toStdString(), row.caption);
        window->ChoiceBox(row.field)->setChecked(true);
        SeededRandom chance{3};
        auto next = std::make_unique<TForm1>(&reporter, &chance);
        next->comforts().ShowHowToPlay();
        HowToPlay* nextWindow = next->comforts().HowToPlayWindow();
        for (const ComfortChoiceRow& each : kComfortChoiceRows) {
            if (!each.caption) continue;
            EXPECT_EQ(nextWindow->ChoiceBox(each.field)->isChecked(), each.field == row.field)
                << each.name;
        }
        nextWindow->ChoiceBox(row.field)->setChecked(false);
        next.reset();
        SeededRandom chance2{4};
        ComfortChoices after = TForm1(&reporter, &chance2).comforts().Choices();
        after.Kept = {};  // the settings "設定を覚える" kept stay in the file, unused
        EXPECT_EQ(after, ComfortChoices{});
        // This run's own choice is off again, as the file now has it.
        window->ChoiceBox(row.field)->setChecked(false);
    }
    EXPECT_GT(boxes, 0);
    // A remembered note shows from the start.
    window->ChoiceBox(&ComfortChoices::ShowAdvanceScore)->setChecked(true);
    SeededRandom chance{3};
    TForm1 next(&reporter, &chance);
    next.show();
    const QRect note = ToQRect(kAdvanceNoteLine);
    EXPECT_NE(Shown(next).copy(note), next.pictures()[PictureId::BackBuffer].image().copy(note));
}

TEST_F(Remembered, TheDifficultyAndTheLookAreNot) {
    form.Button2Click();
    form.form2().Button2Click();  // a longer start delay
    form.form2().Button9Click();
    form.form3().RadioGroup1->Item(2)->click();
    // The mute shows that this run did save something; without it, the defaults below could merely
    // mean that nothing was written.
    Key(Qt::Key_M);  // and a comfort, which is remembered
    SeededRandom chance{3};
    TForm1 next(&reporter, &chance);
    EXPECT_EQ(next.game().GameSettings.StartDelay.Current, 10000);
    EXPECT_EQ(next.game().Appearance.BackgroundFile, "bord-5.bmp");
    EXPECT_TRUE(next.comforts().Muted());
}

// With "設定を覚える" on, the next run begins with the difficulty and the
// look this one ended with, its windows showing them; off again, with the defaults.
TEST_F(Remembered, WithRememberSettingsOnTheDifficultyAndTheLookAre) {
    comforts().SetChoice(&ComfortChoices::RememberSettings, true);
    form.Button2Click();
    form.form2().Button2Click();  // a longer start delay
    form.form2().Button3Click();  // slower water
    form.form2().Button9Click();
    form.form3().RadioGroup1->Item(2)->click();
    form.form3().RadioGroup2->Item(3)->click();
    const AppearanceT look = form.game().Appearance;
    ASSERT_NE(look.BackgroundFile, "bord-5.bmp");
    {
        SeededRandom chance{3};
        TForm1 next(&reporter, &chance);
        EXPECT_EQ(next.game().GameSettings.StartDelay.Current, 11000);
        EXPECT_EQ(next.game().GameSettings.WaterInterval.Current, 120);
        EXPECT_EQ(next.game().GameSettings.AdvanceScore.Current, 2000);
        EXPECT_EQ(next.game().Appearance.BackgroundFile, look.BackgroundFile);
        EXPECT_EQ(next.game().Appearance.PipeSheetFile, look.PipeSheetFile);
        EXPECT_EQ(next.game().Appearance.FixedPipeSheetFile, look.FixedPipeSheetFile);
        EXPECT_EQ(next.form3().RadioGroup1->ItemIndex(), 2) << "the window shows the look in use";
        EXPECT_EQ(next.form3().RadioGroup2->ItemIndex(), 3);
        // Its pictures are the kept look's.
        EXPECT_EQ(next.game().PictureFile(PictureId::BackBuffer), look.BackgroundFile);
        EXPECT_EQ(next.form2().BarTrack(0)->toolTip(), QStringLiteral("水が出るまで 11 秒"));
        next.comforts().SetChoice(&ComfortChoices::RememberSettings, false);
    }
    SeededRandom chance{4};
    TForm1 after(&reporter, &chance);
    EXPECT_EQ(after.game().GameSettings.StartDelay.Current, 10000);
    EXPECT_EQ(after.game().Appearance.BackgroundFile, "bord-5.bmp");
}

// The bars show no number; each value is in the tooltips of its bar and its buttons.
TEST_F(Remembered, TheDifficultyWindowTellsEachValueInTooltips) {
    form.Button2Click();
    TForm2& difficulty = form.form2();
    EXPECT_EQ(difficulty.BarTrack(0)->toolTip(), QStringLiteral("水が出るまで 10 秒"));
    EXPECT_EQ(difficulty.BarTrack(1)->toolTip(), QStringLiteral("水の速度：110 ミリ秒ごとに進む"));
    EXPECT_EQ(difficulty.BarTrack(2)->toolTip(), QStringLiteral("昇進する点数 2000 点"));
    EXPECT_EQ(difficulty.Button1->toolTip(), QStringLiteral("短くする（いま 10 秒）"));
    EXPECT_EQ(difficulty.Button4->toolTip(), QStringLiteral("速くする（いま 110 ミリ秒ごと）"));
    difficulty.Button6Click();
    EXPECT_EQ(difficulty.BarTrack(2)->toolTip(), QStringLiteral("昇進する点数 2200 点"));
    EXPECT_EQ(difficulty.Button5->toolTip(), QStringLiteral("下げる（いま 2200 点）"));
    EXPECT_EQ(difficulty.Button6->toolTip(), QStringLiteral("上げる（いま 2200 点）"));
    // The pointer over a bar, full or empty, meets the widget that tells its value.
    for (std::size_t row = 0; row < 3; ++row) {
        const QPoint overBar(170, 26 + 35 * static_cast<int>(row));
        EXPECT_EQ(difficulty.childAt(overBar), difficulty.BarTrack(row)) << row;
    }
    EXPECT_TRUE(difficulty.testAttribute(Qt::WA_AlwaysShowToolTips));
    difficulty.Button7Click();  // the defaults
    EXPECT_EQ(difficulty.BarTrack(2)->toolTip(), QStringLiteral("昇進する点数 2000 点"));
}

TEST_F(Remembered, ADamagedFileGivesTheDefaultsWithOneLineAndTheGameGoesOn) {
    const QString path = ComfortStore().Path();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[comforts\nmute=true\n\x01\x02");
    file.close();
    testing::internal::CaptureStderr();
    SeededRandom chance{3};
    TForm1 next(&reporter, &chance);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find("holds something other than the game's choices"), std::string::npos)
        << told;
    EXPECT_EQ(next.comforts().Choices(), ComfortChoices{});
    next.show();
    ASSERT_TRUE(WaitUntil([&] { return !next.Timer2.isActive(); }, 2000));
    QTest::mouseClick(next.Button1, Qt::LeftButton);
    EXPECT_TRUE(next.Timer1.isActive());
}

// A file of choices linked to the player's shell start-up file: M mutes and
// unmutes the game as ever, the file is never written, and that is said once.
TEST_F(Remembered, AChoicesFileThatIsSomeoneElsesIsNeverWritten) {
    const QString path = ComfortStore().Path();
    QTemporaryDir elsewhere;
    const QString shell = elsewhere.filePath(".profile");
    const QByteArray text = "# the player's own\nif [ -d ~/bin ]; then PATH=$PATH:~/bin; fi\n";
    {
        QFile file(shell);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(QFile::link(shell, path));
    testing::internal::CaptureStderr();
    {
        SeededRandom chance{3};
        TForm1 next(&reporter, &chance);
        next.show();
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(next.windowHandle(), Qt::Key_M);
            EXPECT_EQ(next.comforts().Muted(), press % 2 == 0);
        }
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find("left as it is"), std::string::npos) << told;
    QFile file(shell);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}

}  // namespace
}  // namespace dromly::test
