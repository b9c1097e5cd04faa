// The best scores' file in the user's data folder: where it lies, a damaged
// one kept aside, and runs of the game adding games at the same time.
#include "saved/score_file.h"

#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace dromly {
namespace {

// Runs ScoreFile on real files: a score is added, read back and compared with the very bytes
// FormatScoreTable gives, and damaged text or a folder is put at its path to see what Read and Add
// then do. The last test starts this same program several times with --add-scores, so that
// separate processes, not threads, compete for one file. Path, with ".bak" added, is where a
// damaged file is looked for afterwards.
constexpr Difficulty kDefaults{10000, 110, 2000};

QByteArray Contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty one, so tests that need
    // the difference ask QFile::exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ScoreFile, AGameIsKeptInTheUsersDataFolder) {
    const ScoreFile scores;
    const QString expected = qEnvironmentVariable("XDG_DATA_HOME") + "/dromly/scores";
    EXPECT_EQ(scores.Path(), expected);
    EXPECT_TRUE(scores.Read().empty());
    const ScoreRecord game{2014, 1, TableDateNow(), kDefaults};
    const auto table = scores.Add(game);
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, std::vector<ScoreRecord>{game});
    EXPECT_EQ(scores.Read(), *table);
    EXPECT_EQ(Contents(expected).toStdString(), FormatScoreTable({game}));
    // Nothing is left beside it: no lock, no temporary file.
    EXPECT_EQ(QDir(QFileInfo(expected).absolutePath()).entryList(QDir::Files),
              QStringList{"scores"});
}

TEST(ScoreFile, ADamagedFileIsKeptAsideAndTheTableStartsAfresh) {
    const ScoreFile scores;
    const QByteArray damaged = "dromly scores 1\n2014 1 yesterday 10000 110 2000\n";
    Write(scores.Path(), damaged);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(scores.Read().empty());
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("line 2: the date"), std::string::npos) << told;
    EXPECT_NE(told.find("scores.bak"), std::string::npos) << told;
    EXPECT_EQ(Contents(scores.Path() + ".bak"), damaged);
    // Read itself moves the damaged file away, before any game is added.
    EXPECT_FALSE(QFile::exists(scores.Path()));

    const ScoreRecord game{80, 1, TableDateNow(), kDefaults};
    ASSERT_TRUE(scores.Add(game));
    EXPECT_EQ(scores.Read(), std::vector<ScoreRecord>{game});
    // Starting the new table must not touch the copy set aside.
    EXPECT_EQ(Contents(scores.Path() + ".bak"), damaged);
}

// Only a regular file is read or replaced; anything else in its place is left alone.
TEST(ScoreFile, SomethingElseInThePlaceOfTheFileIsLeftAlone) {
    const ScoreFile scores;
    ASSERT_TRUE(QDir().mkpath(scores.Path()));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(scores.Read().empty());
    // Add reports its refusal by a result that tests false, where Read just gives an empty table.
    EXPECT_FALSE(scores.Add({80, 1, TableDateNow(), kDefaults}));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("is not a regular file"), std::string::npos) << told;
    EXPECT_TRUE(QFileInfo(scores.Path()).isDir());
    EXPECT_FALSE(QFile::exists(scores.Path() + ".bak"));
}

TEST(ScoreFile, RunsAddingGamesAtOnceLoseNone) {
    const ScoreFile scores;
    // Being constexpr, the product 40 may stand in the braces of std::size_t below; a plain int
    // there would be a narrowing error.
    constexpr int kRuns = 4, kGamesEach = 10;
    std::vector<QProcess*> runs;
    for (int run = 0; run < kRuns; ++run) {
        auto* process = new QProcess;
        // All the runs are started before the first is waited for, so that they overlap. Run 2
        // adds the scores 20 to 29. The path is passed along because a run started this way adds
        // its games before private folders would be set up.
        process->start(QCoreApplication::applicationFilePath(),
                       {"--add-scores", scores.Path(), QString::number(run * kGamesEach),
                        QString::number(kGamesEach)});
        runs.push_back(process);
    }
    for (QProcess* process : runs) {
        EXPECT_TRUE(process->waitForFinished(30000));
        // A run ends with 1 as soon as one Add fails, so a refused game shows here and a silently
        // lost one in the count below.
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        delete process;
    }
    // The scores 0 to 39 are all different, so a set of 40 with these two ends has each of them.
    std::set<int> kept;
    for (const ScoreRecord& r : scores.Read()) kept.insert(r.Score);
    EXPECT_EQ(kept.size(), std::size_t{kRuns * kGamesEach});
    EXPECT_EQ(*kept.begin(), 0);
    EXPECT_EQ(*kept.rbegin(), kRuns * kGamesEach - 1);
}

}  // namespace
}  // namespace dromly
