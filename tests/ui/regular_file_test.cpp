/*
 * Checks ReadRegularFile in both its forms, by path and by open descriptor, against real files, a
 * device and a pipe. Each test makes what it needs in the fixture's temporary folder, then
 * compares the problem reported and, where a file is read, the bytes handed back.
 */
#include "platform/regular_file.h"

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "hang_guard.h"

namespace dromly::test {
namespace {

class RegularFile : public testing::Test {
protected:
    // Byte i holds i * 7 cut to 8 bits, so byte 37 holds 259 - 256 = 3. As 7 is odd, 256 bytes in
    // a row all differ, and a shifted or repeated block shows up.
    std::string Put(const char* name, std::size_t size) {
        const std::string path = Path(name);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        for (std::size_t i = 0; i < size; ++i) {
            const auto byte = static_cast<std::uint8_t>(i * 7);
            EXPECT_EQ(::write(fd, &byte, 1), 1);
        }
        ::close(fd);
        return path;
    }
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }

    QTemporaryDir dir_;
};

TEST_F(RegularFile, ReadsUpToTheLimitAndNoFurther) {
    const std::string path = Put("ten-thousand", 10000);
    struct Case {
        std::size_t limit, expected;
    };
    // A limit below the size cuts the file short without counting as a problem, even at 0; 9999,
    // 10000 and 10001 catch a slip by one.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{9999, 9999}, Case{10000, 10000},
                         Case{10001, 10000}, Case{1 << 20, 10000}}) {
        const FileBytes file = ReadRegularFile(path, c.limit);
        EXPECT_EQ(file.problem, FileProblem::None) << c.limit;
        ASSERT_EQ(file.bytes.size(), c.expected) << c.limit;
        for (std::size_t i = 0; i < file.bytes.size(); ++i)
            ASSERT_EQ(file.bytes[i], static_cast<std::uint8_t>(i * 7)) << i;
    }
    const FileBytes empty = ReadRegularFile(Put("empty", 0), 100);
    EXPECT_EQ(empty.problem, FileProblem::None);
    EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(RegularFile, AnEndlessDeviceIsNeverRead) {
    const FileBytes file = ReadRegularFile(std::string("/dev/zero"), 1 << 20);
    EXPECT_EQ(file.problem, FileProblem::NotRegularFile);
    EXPECT_TRUE(file.bytes.empty());
}

// A pipe swapped in after its name was looked at: what counts is the open
// descriptor, which must be no pipe, and opening it must not wait for a writer.
TEST_F(RegularFile, TheOpenDescriptorIsCheckedItself) {
    const std::string pipe = Path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const HangGuard guard("reading an open pipe", std::chrono::seconds(20));
    // Without O_NONBLOCK this open would itself wait for a writer.
    const int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(ReadRegularFile(fd, 100).problem, FileProblem::NotRegularFile);
    ::close(fd);
    EXPECT_EQ(ReadRegularFile(pipe, 100).problem, FileProblem::NotRegularFile);
}

TEST_F(RegularFile, TellsMissingFromUnopenable) {
    EXPECT_EQ(ReadRegularFile(Path("none"), 10).problem, FileProblem::Missing);
    // A missing folder on the way counts as a missing file too.
    EXPECT_EQ(ReadRegularFile(Path("none/below"), 10).problem, FileProblem::Missing);
    EXPECT_EQ(ReadRegularFile(-1, 10).problem, FileProblem::Unreadable);
}

}  // namespace
}  // namespace dromly::test
