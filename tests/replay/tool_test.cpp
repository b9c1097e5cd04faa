// The replay as a program: a script file or standard input, exit statuses,
// and snapshots where the build has no pictures.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "replay_harness.h"
#include "snapshot.h"

namespace dromly::testing {
namespace {

// A status of -1 means that the command could not be started or did not exit normally.
struct Ran {
    int status;
    std::string out;
};

// Runs a shell command line, giving its exit status and standard output.
Ran Shell(const std::string& command) {
    Ran ran{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return ran;
    char buffer[4096];
    // Reads until the output is closed, before pclose waits for the exit; for a pipeline the
    // status is that of its last command.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) ran.out.append(buffer, n);
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// The process id in the directory name keeps test processes running at the same time apart.
class Tool : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("dromly-replay-test-" + std::to_string(::getpid()));
    std::string tool = DROMLY_REPLAY_BINARY;

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the tool opens it.
        std::ofstream(path) << text;
        return path.string();
    }
};

// The draws queue pieces 1 to 4 and put the source at cell 100 with outlet 1; the one skip makes
// the score -60.
const char* const kScript = "tick\ndraws 0 1 2 3 0 5 2\nstart\nskip\ndump\n";

TEST_F(Tool, ReadsAScriptFileOrStandardInput) {
    const std::string script = Write("game.txt", kScript);
    const Ran fromFile = Shell("'" + tool + "' '" + script + "'");
    const Ran fromInput = Shell("'" + tool + "' < '" + script + "'");
    EXPECT_EQ(fromFile.status, 0);
    EXPECT_EQ(fromInput.status, 0);
    EXPECT_EQ(fromFile.out, Play(kScript).out);
    EXPECT_EQ(fromInput.out, fromFile.out);
    EXPECT_NE(fromFile.out.find("score -60\n"), std::string::npos);
}

// Status 2 stands for a missing script file or a surplus argument, status 1 for a script line that
// fails.
TEST_F(Tool, FailuresExitWithAMessage) {
    const Ran missing = Shell("'" + tool + "' '" + (dir / "none.txt").string() + "' 2>&1");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("cannot open the script"), std::string::npos) << missing.out;

    const Ran bad = Shell("printf 'dump\\nfly\\n' | '" + tool + "' 2>&1 >/dev/null");
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "dromly-replay: line 2: unknown command 'fly'\n");

    const Ran extra = Shell("'" + tool + "' a b 2>&1");
    EXPECT_EQ(extra.status, 2);
    EXPECT_NE(extra.out.find("usage: dromly-replay [--date YYYY-MM-DD] [SCRIPT]"),
              std::string::npos);
}

TEST_F(Tool, SnapshotsNeedTheDrawingCode) {
    if (replay::SnapshotsAvailable())
        GTEST_SKIP() << "this build draws snapshots (checked by the pixel tests)";
    // The tool runs inside dir, so a relative board.png would land where the last check looks and
    // be removed by TearDown.
    const Ran run = Shell("cd '" + dir.string() + "' && printf 'tick\\nsnapshot board.png\\n' | '" +
                          tool + "' 2>&1");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("line 2: snapshot: snapshots are not available"), std::string::npos)
        << run.out;
    EXPECT_FALSE(std::filesystem::exists(dir / "board.png"));
}

}  // namespace
}  // namespace dromly::testing
