// How the data generator writes its files: whole or not at all, and every
// failure told with its cause, the folder left as it was.

#include "file_writing.h"

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dromly::art {
namespace {

class FileWriting : public testing::Test {
protected:
    std::string Path(const std::string& name) const {
        return QFile::encodeName(dir_.filePath(QString::fromStdString(name))).toStdString();
    }
    void Put(const std::string& name, const QByteArray& bytes) const {
        QFile file(QString::fromStdString(Path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Read(const std::string& name) const {
        QFile file(QString::fromStdString(Path(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    // Everything in the folder, hidden files too: a temporary left behind shows.
    QStringList Entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir_;
};

TEST_F(FileWriting, WritesTheWholeFileUnderItsNameAndNothingElse) {
    Put("p.bmp", "an older picture, longer than the new one");
    std::string error;
    ASSERT_TRUE(WriteWholeFile(Path("p.bmp"), "new", error)) << error;
    EXPECT_EQ(Read("p.bmp"), "new");
    EXPECT_EQ(Entries(), QStringList{"p.bmp"});
    // As open as a file made the ordinary way, not private like a temporary.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    struct stat st{};
    ASSERT_EQ(::stat(Path("p.bmp").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST_F(FileWriting, EachFailureNamesItsCauseAndLeavesTheFolderAsItWas) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.bmp"));
    Put("locked.bmp", "old");
    ASSERT_EQ(::chmod(Path("locked.bmp").c_str(), 0444), 0);
    Put("plain", "a file where a folder should be");
    const QStringList before = Entries();
    struct Case {
        std::string file, cause;
    };
    const Case cases[] = {
        {"folder.bmp", "folder.bmp: a folder stands in its place"},
        {"locked.bmp", "locked.bmp: the file is marked read-only"},
        {"plain/p.bmp", "plain is a file, not a folder"},
        {"missing/p.bmp", "p.bmp: its folder does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_FALSE(WriteWholeFile(Path(c.file), "new", error));
        EXPECT_NE(error.find("cannot write " + Path(c.file)), std::string::npos) << error;
        EXPECT_NE(error.find(c.cause), std::string::npos) << error;
        EXPECT_EQ(Entries(), before);
    }
    EXPECT_EQ(Read("locked.bmp"), "old");
}

TEST_F(FileWriting, AFullDiskIsNamed) {
    const int fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    const int error = WriteAll(fd, "a byte or two");
    ::close(fd);
    EXPECT_EQ(Cause(error), "no space is left on the device");
}

// Runs `act` in a child process, which may give up its rights or limit
// itself without touching this one; what it writes to `error` comes back.
template <typename Act>
std::string InChild(Act act) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string error = act();
        [[maybe_unused]] const ssize_t written = ::write(pipe[1], error.data(), error.size());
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

TEST_F(FileWriting, AFolderThatCannotBeWrittenIsNamed) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("shut"));
    // The test folder open to all, the folder inside it to none for writing.
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(Path("shut").c_str(), 0555), 0);
    const std::string file = Path("shut/p.bmp");
    const std::string error = InChild([&] {
        // Root may write anywhere: the write is tried as nobody.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return std::string("cannot become nobody");
        std::string failure;
        return WriteWholeFile(file, "new", failure) ? std::string("written") : failure;
    });
    EXPECT_NE(error.find("its folder " + Path("shut") + " is not writable"), std::string::npos)
        << error;
    EXPECT_TRUE(QDir(QString::fromStdString(Path("shut"))).isEmpty());
}

// A write that stops half-way, here at a limit on the size of files, leaves
// the file as it was and no temporary beside it.
TEST_F(FileWriting, AWriteCutShortLeavesTheOldFileWhole) {
    Put("p.bmp", "old");
    const std::string file = Path("p.bmp");
    const std::string error = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string failure;
        return WriteWholeFile(file, std::string(4096, 'x'), failure) ? std::string("written")
                                                                     : failure;
    });
    EXPECT_NE(error.find("cannot write " + file + ": the file would be larger"), std::string::npos)
        << error;
    EXPECT_EQ(Read("p.bmp"), "old");
    EXPECT_EQ(Entries(), QStringList{"p.bmp"});
}

TEST_F(FileWriting, MakesFoldersAndNamesAFileInTheirWay) {
    std::string error;
    EXPECT_TRUE(MakeFolder(Path("a/b/c"), error)) << error;
    EXPECT_TRUE(QDir(QString::fromStdString(Path("a/b/c"))).exists());
    EXPECT_TRUE(MakeFolder(Path("a/b/c"), error)) << error;  // already there
    Put("plain", "a file");
    for (const std::string folder : {"plain", "plain/sub"}) {
        SCOPED_TRACE(folder);
        EXPECT_FALSE(MakeFolder(Path(folder), error));
        EXPECT_EQ(error, "cannot make the folder " + Path(folder) + ": " + Path("plain") +
                             " is a file, not a folder");
    }
}

}  // namespace
}  // namespace dromly::art
