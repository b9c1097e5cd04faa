// The saved-state tests, each in user folders of its own. Started as
//   dromly_saved_tests --add-scores FILE FIRST COUNT
// the program is instead one run of the game adding COUNT games to FILE,
// for the tests of runs at once.
#include <cstdlib>
#include <cstring>
#include <string>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "private_user_folders.h"
#include "saved/score_file.h"

namespace {

int AddScores(const char* file, int first, int count) {
    const dromly::ScoreFile scores{QString::fromLocal8Bit(file)};
    for (int i = first; i < first + count; ++i) {
        // One difficulty each, so that no game pushes another out.
        const dromly::Difficulty played{5000 + 1000 * (i % 11), 50 + 10 * (i / 11 % 16), 2000};
        if (!scores.Add({i, 1, dromly::TableDateNow(), played})) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--add-scores") == 0)
        return AddScores(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    testing::InitGoogleTest(&argc, argv);
    dromly::test::UsePrivateUserFolders();
    return RUN_ALL_TESTS();
}
