/*
 * Holds this run's games until the file has taken them, and a table for showing that includes them
 * meanwhile. Add, the timer and the destructor all go through TryNow, which either empties the
 * waiting list or starts the timer again.
 */
#include "score_keeper.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include <QCoreApplication>

namespace dromly {
namespace {

// The last try at the run's end waits at most this long for another run.
constexpr auto kLastWait = std::chrono::milliseconds(500);

}  // namespace

void ScoreKeeper::Init() {
    retry_.setSingleShot(true);
    // The process number and the clock together give runs started at the same moment different
    // delays.
    jitter_.seed(
        static_cast<unsigned>(QCoreApplication::applicationPid()) ^
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    connect(&retry_, &QTimer::timeout, this, [this] { TryNow(); });
}

// Tries at least once, and again only while the file is busy; another failure ends the loop at
// once. The thread sleeps here because the timer needs an event loop to fire.
ScoreKeeper::~ScoreKeeper() {
    const auto until = std::chrono::steady_clock::now() + kLastWait;
    while (TryNow() == ScoreFile::Outcome::Busy && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(kBusyRetryMs));
    if (!waiting_.empty())
        std::fprintf(stderr, "dromly: %s: %zu of this run's games could not be added\n",
                     qUtf8Printable(file_.Path()), waiting_.size());
}

// Read from the file at the first call; the waiting games are added because the file doesn't hold
// them yet.
const std::vector<ScoreRecord>& ScoreKeeper::Table() {
    if (!table_) {
        table_ = file_.Read();
        for (const ScoreRecord& game : waiting_) AddRecord(*table_, game);
    }
    return *table_;
}

void ScoreKeeper::Add(const ScoreRecord& game) {
    waiting_.push_back(game);
    if (table_) AddRecord(*table_, game);
    TryNow();
}

ScoreFile::Outcome ScoreKeeper::TryNow() {
    retry_.stop();
    // With nothing waiting the answer is Kept, which also ends the destructor's loop without
    // touching the file.
    if (waiting_.empty()) return ScoreFile::Outcome::Kept;
    ScoreFile::Added added = file_.TryAdd(waiting_);
    switch (added.outcome) {
        case ScoreFile::Outcome::Kept:
            waiting_.clear();
            // The table from the file replaces the one in memory, bringing in what other runs have
            // added.
            table_ = std::move(added.table);
            break;
        case ScoreFile::Outcome::Busy:
            // Runs that found the file busy together do not all come back together.
            retry_.start(kBusyRetryMs + static_cast<int>(jitter_() % (4 * kBusyRetryMs)));
            break;
        case ScoreFile::Outcome::Failed: retry_.start(kFailedRetryMs); break;
    }
    return added.outcome;
}

}  // namespace dromly
