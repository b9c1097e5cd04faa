// The comfort choices in the user's configuration: remembered, each on its
// own; a file that is someone else's giving the defaults with one line said
// and never written; links kept; no lock ever waited for.
#include "saved/comfort_store.h"

#include <algorithm>
#include <array>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "saved/replaced_file.h"

namespace dromly {
namespace {

// Passes the comfort choices through the file on disk: one store reads them, the test changes a
// field and writes them back, and a newly made store reads the result, so that nothing held in the
// first store's memory can stand in for what was saved. The tests of bad input first put bytes or
// a folder at the store's path and capture stderr around the read, to count the lines told. A
// later Write then shows whether what lay there is replaced or kept.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT_TRUE returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Each choice on its own, turned on in one run, is on in the next and the
// rest are at their defaults; turned off there, it is off in the run after.
TEST(ComfortStore, EachChoiceIsRememberedOnItsOwn) {
    for (const ComfortChoiceRow& row : kComfortChoiceRows) {
        SCOPED_TRACE(row.name);
        QFile::remove(ComfortStore().Path());
        ComfortStore first;
        const ComfortChoices defaults = first.Read();
        EXPECT_EQ(defaults.*row.field, row.initial);
        ComfortChoices chosen = defaults;
        chosen.*row.field = !row.initial;
        first.Write(chosen);
        ComfortStore second;
        EXPECT_EQ(second.Read(), chosen);
        second.Write(defaults);
        EXPECT_EQ(ComfortStore().Read(), defaults);
    }
    EXPECT_EQ(ComfortStore().Path(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + "/dromly/dromly.conf");
}

// The language, chosen in one run, is the next run's, read early and
// quietly or with the rest; a value that names no language gives the
// desktop's, with one line from the full read only.
TEST(ComfortStore, TheLanguageChosenIsTheNextRunsAndAnUnknownOneTheDesktops) {
    const QString path = ComfortStore().Path();
    QFile::remove(path);
    EXPECT_EQ(ComfortStore::ChosenLanguage(), LanguageChoice::Desktop);
    for (const LanguageChoice language :
         {LanguageChoice::English, LanguageChoice::Japanese, LanguageChoice::Desktop}) {
        ComfortStore first;
        ComfortChoices chosen = first.Read();
        chosen.Language = language;
        first.Write(chosen);
        EXPECT_EQ(ComfortStore::ChosenLanguage(), language);
        EXPECT_EQ(ComfortStore().Read(), chosen);
    }
    EXPECT_NE(Contents(path).indexOf("language=desktop"), -1) << Contents(path).toStdString();
    for (const QByteArray& text :
         {QByteArray("[comforts]\nlanguage=fr\nleak=true\n"), QByteArray("language=en\n")}) {
        Write(path, text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(ComfortStore::ChosenLanguage(), LanguageChoice::Desktop) << text.toStdString();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    Write(path, "[comforts]\nlanguage=fr\nleak=true\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(ComfortStore().Read().Language, LanguageChoice::Desktop);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(told), 1) << told;
    EXPECT_NE(told.find("comforts/language"), std::string::npos) << told;
}

// Two runs at once, each changing a choice of its own: the file keeps both.
TEST(ComfortStore, TwoRunsKeepEachOthersChoices) {
    ComfortStore one, two;
    ComfortChoices a = one.Read(), b = two.Read();
    a.Muted = true;
    one.Write(a);
    // b was read before the other store wrote, so its Muted is the old one. A Write that saved the
    // whole of b would put that old value back over the first run's choice.
    b.ShowLeak = true;
    two.Write(b);
    const ComfortChoices both = ComfortStore().Read();
    EXPECT_TRUE(both.Muted);
    EXPECT_TRUE(both.ShowLeak);
}

// A file that is no file of choices gives the defaults with one line said,
// and is never written, whether it lies there or is reached through a link.
TEST(ComfortStore, SomeoneElsesFileGivesTheDefaultsAndIsNeverWritten) {
    const QString path = ComfortStore().Path();
    QTemporaryDir elsewhere;
    const QString shell = elsewhere.filePath("shell-start");
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* told;
    };
    const Case cases[] = {
        {"a shell's start-up file",
         "# the player's own\nif [ -d ~/bin ]; then PATH=$PATH:~/bin; fi\n[comforts]\nmute=true\n",
         "holds something other than the game's choices (line 1 is no key=value)"},
        {"keys before any section", "mute=true\n", "line 1 stands before any section"},
        {"another program's section", "[comforts]\nmute=true\n\n[core]\neditor=vi\n",
         "line 4 is a section of no choice"},
        {"a section never closed", "[comforts\nmute=true\n", "line 1 opens a section"},
        {"binary", QByteArray("[comforts]\nmute=\x01\xff\n", 19), "line 2 holds no value"},
        {"larger than any file of choices", QByteArray(100 * 1024, 'x'), "is larger than any"},
    };
    for (const bool linked : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (linked ? ", linked" : ""));
            QFile::remove(path);
            if (linked) {
                Write(shell, c.bytes);
                ASSERT_TRUE(QFile::link(shell, path));
            } else {
                Write(path, c.bytes);
            }
            testing::internal::CaptureStderr();
            {
                ComfortStore store;
                EXPECT_EQ(store.Read(), ComfortChoices{});
                ComfortChoices muted;
                muted.Muted = true;
                store.Write(muted);
                store.Write({});
            }
            const std::string told = testing::internal::GetCapturedStderr();
            EXPECT_EQ(Lines(told), 1) << told;
            EXPECT_NE(told.find(path.toStdString() + " "), std::string::npos) << told;
            EXPECT_NE(told.find(c.told), std::string::npos) << told;
            EXPECT_EQ(Contents(linked ? shell : path), c.bytes);
            EXPECT_EQ(QFileInfo(path).isSymLink(), linked);
        }
}

// A file of choices kept elsewhere and linked, or a configuration folder
// linked elsewhere, works as the file itself would; CR LF, blank lines,
// spaces and a later version's keys are read, and those keys kept.
TEST(ComfortStore, LinksToAFileOfChoicesKeepWorking) {
    const QString path = ComfortStore().Path();
    QTemporaryDir elsewhere;
    const QString kept = elsewhere.filePath("my.conf");
    Write(kept, "\r\n[comforts]\r\n mute = true \r\n\r\nlater-choice=7\r\n");
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(QFile::link(kept, path));
    {
        ComfortStore store;
        ComfortChoices choices = store.Read();
        EXPECT_TRUE(choices.Muted);
        choices.ShowLeak = true;
        store.Write(choices);
    }
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(Contents(kept), "[comforts]\nmute=true\nlater-choice=7\nleak=true\n");

    QFile::remove(path);
    const QString folder = QFileInfo(path).absolutePath();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(elsewhere.filePath("config")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("config"), folder));
    ComfortChoices muted;
    muted.Muted = true;
    ComfortStore().Write(muted);
    EXPECT_EQ(Contents(elsewhere.filePath("config/dromly.conf")), "[comforts]\nmute=true\n");
}

// A lock file or folder left beside the file, by an earlier version or
// another user, holds nothing up; another run writing the file at this
// moment neither: the change is written as soon as it lets go.
TEST(ComfortStore, NoLockStopsTheWindowOrLosesAChange) {
    const QString path = ComfortStore().Path();
    const QString lock = path + ".lock";
    ComfortChoices choices;
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder dromly.conf.lock" : "a garbage dromly.conf.lock");
        QFile::remove(lock);
        QDir().rmdir(lock);
        if (folder)
            ASSERT_TRUE(QDir().mkpath(lock));
        else
            Write(lock, "\x01\x02 not a lock\n");
        ComfortStore store;
        store.Read();
        choices.Muted = !choices.Muted;
        QElapsedTimer took;
        took.start();
        store.Write(choices);
        EXPECT_LT(took.elapsed(), 100);
        EXPECT_FALSE(store.Waiting());
        EXPECT_EQ(ComfortStore().Read(), choices);
    }

    ComfortStore store;
    store.Read();
    choices.ShowLeak = true;
    {
        const FolderLock another(QFile::encodeName(QFileInfo(path).absolutePath()).toStdString());
        ASSERT_EQ(another.state(), FolderLock::State::Held);
        QElapsedTimer took;
        took.start();
        store.Write(choices);
        EXPECT_LT(took.elapsed(), 100);
        EXPECT_TRUE(store.Waiting());
        EXPECT_FALSE(ComfortStore().Read().ShowLeak) << "read while another run holds the lock";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QElapsedTimer waited;
    waited.start();
    while (store.Waiting() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_FALSE(store.Waiting());
    EXPECT_EQ(ComfortStore().Read(), choices);
}

TEST(ComfortStore, AValueThatIsNoChoiceGivesItsDefaultAndOneLine) {
    const QString path = ComfortStore().Path();
    // Both banana and 1 are refused for a choice, while leak=true between them still counts; the
    // one line told names both refused keys.
    Write(path, "[comforts]\nmute=banana\nleak=true\ndelay-left=1\n");
    testing::internal::CaptureStderr();
    const ComfortChoices read = ComfortStore().Read();
    const std::string told = testing::internal::GetCapturedStderr();
    ComfortChoices expected;
    expected.ShowLeak = true;
    EXPECT_EQ(read, expected);
    EXPECT_EQ(Lines(told), 1) << told;
    EXPECT_NE(told.find("comforts/mute, comforts/delay-left"), std::string::npos) << told;
}

// The settings "設定を覚える" keeps: written, read back, and one a value
// of no setting or look gives its default with one line; the other entries
// stay as they were.
TEST(ComfortStore, TheKeptSettingsAreReadBackAndAWrongOneGivesItsDefault) {
    const QString path = ComfortStore().Path();
    ComfortChoices choices;
    choices.RememberSettings = true;
    choices.Kept.difficulty = {12000, 60, 4000};
    choices.Kept.background = "Grape";
    choices.Kept.pipeSet = "Rail";
    {
        ComfortStore store;
        store.Read();
        store.Write(choices);
    }
    EXPECT_EQ(ComfortStore().Read(), choices);
    const QByteArray text = Contents(path);
    EXPECT_TRUE(text.contains("kept-StartDelay=12000\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("kept-PipeSet=Rail\n")) << text.toStdString();

    const struct {
        const char* line;
        const char* key;
    } kWrong[] = {
        {"kept-StartDelay=16000", "comforts/kept-StartDelay"},  // beyond its range
        {"kept-StartDelay=10500", "comforts/kept-StartDelay"},  // off its steps
        {"kept-WaterInterval=fast", "comforts/kept-WaterInterval"},
        {"kept-AdvanceScore=2000x", "comforts/kept-AdvanceScore"},
        {"kept-Background=bord-3.bmp", "comforts/kept-Background"},  // a file, no look's name
        {"kept-Background=", "comforts/kept-Background"},
    };
    for (const auto& w : kWrong) {
        SCOPED_TRACE(w.line);
        Write(path, QByteArray("[comforts]\nremember-settings=true\nkept-PipeSet=Rope\n") + w.line +
                        "\n");
        testing::internal::CaptureStderr();
        const ComfortChoices read = ComfortStore().Read();
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(read.RememberSettings);
        EXPECT_EQ(read.Kept.pipeSet, "Rope") << "the rest is read";
        EXPECT_EQ(read.Kept.difficulty, (std::array<std::int32_t, 3>{}));
        EXPECT_EQ(read.Kept.background, "");
        EXPECT_EQ(Lines(told), 1) << told;
        EXPECT_NE(told.find(w.key), std::string::npos) << told;
    }
}

// A folder in the file's place: never waited on, never replaced.
TEST(ComfortStore, SomethingElseInThePlaceOfTheFileIsLeftAlone) {
    const QString path = ComfortStore().Path();
    ASSERT_TRUE(QDir().mkpath(path));
    testing::internal::CaptureStderr();
    {
        ComfortStore store;
        EXPECT_EQ(store.Read(), ComfortChoices{});
        ComfortChoices muted;
        muted.Muted = true;
        store.Write(muted);
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(told), 1) << told;
    EXPECT_NE(told.find("is not a regular file"), std::string::npos) << told;
    EXPECT_TRUE(QFileInfo(path).isDir());
}

}  // namespace
}  // namespace dromly
