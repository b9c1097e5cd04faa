#pragma once
// A run's side of the best scores: the table as the file had it when first
// asked for, with this run's games in it, and the games the file could not
// take yet. A game that cannot be added at once (another run is adding
// its own, the disk is full) is kept and added at the next chance: a moment
// later while another run holds the file, else at the next game's end, on a
// slow timer, and once more when the run ends. Nothing here ever waits, but
// that last try, which waits a bounded moment for another run to finish.

#include <cstddef>
#include <optional>
#include <random>
#include <vector>

#include <QObject>
#include <QTimer>

#include "score_file.h"

namespace dromly {

class ScoreKeeper final : public QObject {
public:
    // The file in the user's data folder.
    ScoreKeeper() { Init(); }
    explicit ScoreKeeper(QString path) : file_(std::move(path)) { Init(); }
    ~ScoreKeeper() override;

    const QString& Path() const { return file_.Path(); }
    // The best scores, read the first time they are asked for.
    const std::vector<ScoreRecord>& Table();
    // Adds one game to the table at once, and to the file as soon as it can.
    void Add(const ScoreRecord& game);
    // The games still to be written.
    std::size_t Waiting() const { return waiting_.size(); }

    // After another run's moment with the file; after any other failure.
    static constexpr int kBusyRetryMs = 15;
    static constexpr int kFailedRetryMs = 30000;

private:
    void Init();
    // One try, never waiting; the outcome, or Kept when there was nothing to write.
    ScoreFile::Outcome TryNow();

    ScoreFile file_;
    std::optional<std::vector<ScoreRecord>> table_;
    std::vector<ScoreRecord> waiting_;
    QTimer retry_;
    std::minstd_rand jitter_;
};

}  // namespace dromly
