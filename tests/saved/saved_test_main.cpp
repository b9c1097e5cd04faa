// The saved-state tests, each in user folders of its own. Started as
//   dromly_saved_tests --add-scores FILE FIRST COUNT AT
// the program is instead one run of the game ending COUNT games one after
// another at AT (milliseconds since the epoch) and adding them to FILE, for
// the tests of runs at once.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "private_user_folders.h"
#include "saved/score_keeper.h"

namespace {

int AddScores(const char* file, int first, int count, qint64 at) {
    dromly::ScoreKeeper scores{QString::fromLocal8Bit(file)};
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::max<qint64>(0, at - QDateTime::currentMSecsSinceEpoch())));
    for (int i = first; i < first + count; ++i) {
        // One difficulty each, so that no game pushes another out.
        const dromly::Difficulty played{5000 + 1000 * (i % 11), 50 + 10 * (i / 11 % 16), 2000};
        scores.Add({i, 1, dromly::TableDateNow(), played});
    }
    QElapsedTimer waited;
    waited.start();
    while (scores.Waiting() > 0 && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return scores.Waiting() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 6 && std::strcmp(argv[1], "--add-scores") == 0)
        return AddScores(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoll(argv[5]));
    testing::InitGoogleTest(&argc, argv);
    dromly::test::UsePrivateUserFolders();
    return RUN_ALL_TESTS();
}
