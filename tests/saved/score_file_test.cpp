// The best scores' file in the user's data folder: where it lies, what is
// done with a file that is damaged, foreign, linked or locked, and runs of
// the game adding games at the same moment.
#include "saved/score_file.h"

#include <chrono>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "saved/replaced_file.h"
#include "saved/score_keeper.h"

namespace dromly {
namespace {

constexpr Difficulty kDefaults{10000, 110, 2000};
const std::string kHeader = "dromly scores 1\n";
const std::string kLine = "2014 1 2025-03-04T21:07:33Z 10000 110 2000\n";
const ScoreRecord kGame{2014, 1, "2025-03-04T21:07:33Z", kDefaults};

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

QStringList Beside(const QString& path) {
    return QDir(QFileInfo(path).absolutePath())
        .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

std::string Std(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

bool WaitForKeeper(ScoreKeeper& keeper, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (keeper.Waiting() > 0 && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return keeper.Waiting() == 0;
}

TEST(ScoreFile, AGameIsKeptInTheUsersDataFolder) {
    ScoreKeeper scores;
    const QString expected = qEnvironmentVariable("XDG_DATA_HOME") + "/dromly/scores";
    EXPECT_EQ(scores.Path(), expected);
    EXPECT_TRUE(scores.Table().empty());
    const ScoreRecord game{2014, 1, TableDateNow(), kDefaults};
    scores.Add(game);
    EXPECT_EQ(scores.Waiting(), 0u);
    EXPECT_EQ(scores.Table(), std::vector<ScoreRecord>{game});
    EXPECT_EQ(ScoreFile(expected).Read(), scores.Table());
    EXPECT_EQ(Contents(expected).toStdString(), FormatScoreTable({game}));
    // Nothing is left beside it: no lock, no temporary file.
    EXPECT_EQ(Beside(expected), QStringList{"scores"});
}

// A lock file or folder of any kind beside the table, as earlier versions
// and other users leave them, is no lock: games are added and read at once.
// Another run holding the folder's lock holds nothing up either: the game
// is shown at once and written as soon as that run lets go.
TEST(ScoreFile, NoLockStopsTheGameOrLosesAGame) {
    const QString path = ScoreFile().Path();
    Write(path, QByteArray::fromStdString(kHeader + kLine));
    const QString lock = path + ".lock";
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder scores.lock" : "a garbage scores.lock");
        QFile::remove(lock);
        QDir().rmdir(lock);
        if (folder)
            ASSERT_TRUE(QDir().mkpath(lock));
        else
            Write(lock, "\x01\x02 not a lock\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(ScoreFile().Read().size(), folder ? 1u : 2u);
        ScoreKeeper keeper;
        keeper.Add({folder ? 1 : 2, 1, TableDateNow(), kDefaults});
        EXPECT_EQ(keeper.Waiting(), 0u);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    EXPECT_EQ(ScoreFile().Read().size(), 3u);

    ScoreKeeper keeper;
    keeper.Table();
    QElapsedTimer took;
    {
        const FolderLock another(Std(QFileInfo(path).absolutePath()));
        ASSERT_EQ(another.state(), FolderLock::State::Held);
        took.start();
        keeper.Add({3, 1, TableDateNow(), kDefaults});
        EXPECT_LT(took.elapsed(), 100);
        EXPECT_EQ(keeper.Waiting(), 1u);
        EXPECT_EQ(keeper.Table().size(), 4u) << "shown while it waits";
        EXPECT_EQ(ScoreFile().Read().size(), 3u) << "read while another run holds the lock";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(keeper.Waiting(), 1u);
    }
    EXPECT_TRUE(WaitForKeeper(keeper, 2000));
    EXPECT_EQ(ScoreFile().Read().size(), 4u);
}

// Runs `act` in a child process, which may give up its rights or limit
// itself without touching this one; what it says on standard error, and
// what it returns, come back.
template <typename Act>
std::string InChild(Act act) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        ::dup2(pipe[1], STDERR_FILENO);
        const std::string said = act();
        [[maybe_unused]] const ssize_t written = ::write(pipe[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

// A folder that cannot be written, or a file that may not grow: the table
// is still shown, and the cause named is the real one.
TEST(ScoreFile, AFileThatCannotBeWrittenIsStillReadAndTheCauseNamed) {
    const QString path = ScoreFile().Path();
    Write(path, QByteArray::fromStdString(kHeader + kLine));
    const QString folder = QFileInfo(path).absolutePath();
    // The user folders open to all, the data folder to none for writing.
    for (QString up = folder; up != QDir::tempPath() && up != "/";
         up = QFileInfo(up).absolutePath())
        ::chmod(Std(up).c_str(), 0755);
    ::chmod(Std(path).c_str(), 0644);
    ASSERT_EQ(::chmod(Std(folder).c_str(), 0555), 0);
    const std::string readOnly = InChild([&] {
        // Root may write anywhere: this run is nobody's.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return std::string("cannot become nobody");
        ScoreKeeper keeper(path);
        const std::size_t shown = keeper.Table().size();
        keeper.Add({1, 1, TableDateNow(), kDefaults});
        return "shown " + std::to_string(shown) + " then " + std::to_string(keeper.Table().size());
    });
    ::chmod(Std(folder).c_str(), 0755);
    EXPECT_NE(readOnly.find("permission denied"), std::string::npos) << readOnly;
    EXPECT_NE(readOnly.find("shown 1 then 2"), std::string::npos) << readOnly;
    EXPECT_EQ(readOnly.find("another run"), std::string::npos) << readOnly;

    const std::string tooLarge = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ScoreFile file(path);
        return file.TryAdd({{1, 1, TableDateNow(), kDefaults}}).outcome ==
                       ScoreFile::Outcome::Failed
                   ? std::string("failed")
                   : std::string("kept");
    });
    EXPECT_NE(tooLarge.find("cannot be written (the file would be larger than this process may "
                            "write)"),
              std::string::npos)
        << tooLarge;
    EXPECT_NE(tooLarge.find("failed"), std::string::npos) << tooLarge;
    EXPECT_EQ(Contents(path).toStdString(), kHeader + kLine);
    EXPECT_EQ(Beside(path), QStringList{"scores"});
}

// CR LF line ends and blank lines are no damage. A line that is no game is
// passed over: the file as it was is kept under a name no earlier copy has,
// and the table goes on with the other games.
TEST(ScoreFile, AnUnreadableLineIsPassedOverAndTheFileKeptAsideUnderANewName) {
    const QString path = ScoreFile().Path();
    Write(path, "dromly scores 1\r\n\r\n2014 1 2025-03-04T21:07:33Z 10000 110 2000\r\n\r\n");
    {
        ScoreKeeper keeper;
        testing::internal::CaptureStderr();
        EXPECT_EQ(keeper.Table(), std::vector<ScoreRecord>{kGame});
        keeper.Add({80, 1, TableDateNow(), kDefaults});
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Beside(path), QStringList{"scores"});
    }
    Write(path + ".bak", "the player's own copy");
    const QByteArray damaged[] = {
        QByteArray::fromStdString(kHeader + kLine + "2014 1 yesterday 10000 110 2000\n"),
        QByteArray::fromStdString(kHeader + "14 4 2025-03-04T21:07:33Z 10000 110 2000\n" + kLine),
    };
    for (const QByteArray& bytes : damaged) {
        Write(path, bytes);
        ScoreKeeper keeper;
        testing::internal::CaptureStderr();
        EXPECT_EQ(keeper.Table(), std::vector<ScoreRecord>{kGame});
        keeper.Add({80, 1, TableDateNow(), kDefaults});
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find("line "), std::string::npos) << told;
        EXPECT_EQ(keeper.Table().size(), 2u);
        EXPECT_EQ(ScoreFile().Read(), keeper.Table());
    }
    EXPECT_EQ(Contents(path + ".bak"), "the player's own copy");
    EXPECT_EQ(Contents(path + ".bak-2"), damaged[0]);
    EXPECT_EQ(Contents(path + ".bak-3"), damaged[1]);
}

// A file that holds anything but a table of scores is never written, whether
// it lies there or is reached through a link, and it is said once; the
// run's games are still shown. A link to a table kept elsewhere, or to a
// folder elsewhere, works as the file itself would.
TEST(ScoreFile, OnlyATableIsWrittenAndLinksToOneKeepWorking) {
    const QString path = ScoreFile().Path();
    const QString folder = QFileInfo(path).absolutePath();
    QTemporaryDir elsewhere;
    const QString shell = elsewhere.filePath("shell-start");
    const QByteArray shellText = "# the player's own\nif true; then PATH=$PATH:~/bin; fi\n";
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "in place");
        QFile::remove(path);
        if (linked) {
            Write(shell, shellText);
            ASSERT_TRUE(QFile::link(shell, path));
        } else {
            Write(path, shellText);
        }
        testing::internal::CaptureStderr();
        {
            ScoreKeeper keeper;
            EXPECT_TRUE(keeper.Table().empty());
            keeper.Add({1, 1, TableDateNow(), kDefaults});
            keeper.Add({2, 1, TableDateNow(), kDefaults});
            EXPECT_EQ(keeper.Table().size(), 2u);
        }
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find("holds something other than best scores"), std::string::npos) << told;
        EXPECT_EQ(told.find("holds something"), told.rfind("holds something")) << told;
        EXPECT_EQ(Contents(linked ? shell : path), shellText);
        EXPECT_EQ(QFileInfo(path).isSymLink(), linked);
        EXPECT_FALSE(QFile::exists(path + ".bak"));
    }

    // A table kept elsewhere, linked.
    QFile::remove(path);
    const QString table = elsewhere.filePath("my-scores");
    Write(table, QByteArray::fromStdString(kHeader + kLine));
    ASSERT_TRUE(QFile::link(table, path));
    ScoreKeeper(path).Add({80, 1, TableDateNow(), kDefaults});
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ParseScoreTable(Contents(table).toStdString()).records.size(), 2u);

    // The data folder itself kept elsewhere, linked.
    QFile::remove(path);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(elsewhere.filePath("data")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("data"), folder));
    ScoreKeeper(path).Add({80, 1, TableDateNow(), kDefaults});
    EXPECT_EQ(ScoreFile(elsewhere.filePath("data/scores")).Read().size(), 1u);
}

// Only a regular file is read or replaced; anything else in its place is left alone.
TEST(ScoreFile, SomethingElseInThePlaceOfTheFileIsLeftAlone) {
    const QString path = ScoreFile().Path();
    ASSERT_TRUE(QDir().mkpath(path));
    testing::internal::CaptureStderr();
    {
        ScoreKeeper keeper;
        EXPECT_TRUE(keeper.Table().empty());
        keeper.Add({80, 1, TableDateNow(), kDefaults});
        EXPECT_EQ(keeper.Waiting(), 1u);
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("is not a regular file"), std::string::npos) << told;
    EXPECT_NE(told.find("1 of this run's games could not be added"), std::string::npos) << told;
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_FALSE(QFile::exists(path + ".bak"));
}

// A writer killed before its rename leaves its temporary behind; the next
// writer removes it, and an earlier version's too, but never a file of the
// player's that only looks like one.
TEST(ScoreFile, TemporariesLeftByAKilledWriterAreRemoved) {
    const QString path = ScoreFile().Path();
    const QString folder = QFileInfo(path).absolutePath();
    Write(path, QByteArray::fromStdString(kHeader));
    Write(folder + "/.scores.new-Ab12Cd", QByteArray::fromStdString(kHeader + kLine));
    Write(folder + "/scores.Xy34Zw", QByteArray::fromStdString(kHeader + kLine));
    Write(folder + "/scores.backup", "the player's own notes");
    Write(folder + "/scores.Qr56St", QByteArray::fromStdString(kHeader + kLine));
    const auto old = QDateTime::currentSecsSinceEpoch() - 120;
    const utimbuf times{old, old};
    for (const char* name : {"/scores.Xy34Zw", "/scores.backup"})
        ASSERT_EQ(::utime(Std(folder + name).c_str(), &times), 0);
    ScoreKeeper().Add({80, 1, TableDateNow(), kDefaults});
    // The one made a moment ago may belong to an earlier version still writing it.
    EXPECT_EQ(Beside(path), (QStringList{"scores", "scores.Qr56St", "scores.backup"}));
}

// Twelve runs end games at the same moment: every game is in the table.
TEST(ScoreFile, RunsEndingGamesAtOnceLoseNone) {
    const QString path = ScoreFile().Path();
    constexpr int kRuns = 12, kGamesEach = 4;
    const qint64 at = QDateTime::currentMSecsSinceEpoch() + 1500;
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int run = 0; run < kRuns; ++run) {
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->start(QCoreApplication::applicationFilePath(),
                           {"--add-scores", path, QString::number(run * kGamesEach),
                            QString::number(kGamesEach), QString::number(at)});
    }
    for (const auto& process : runs) {
        EXPECT_TRUE(process->waitForFinished(30000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    std::set<int> kept;
    for (const ScoreRecord& r : ScoreFile().Read()) kept.insert(r.Score);
    EXPECT_EQ(kept.size(), std::size_t{kRuns * kGamesEach});
    EXPECT_EQ(*kept.begin(), 0);
    EXPECT_EQ(*kept.rbegin(), kRuns * kGamesEach - 1);
    EXPECT_EQ(Beside(path), QStringList{"scores"});
}

}  // namespace
}  // namespace dromly
