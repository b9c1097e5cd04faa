#pragma once
// The best scores' file, "scores" in the user's data folder
// (XDG_DATA_HOME/dromly/, ~/.local/share/dromly/ by default). It is read
// without a lock, since it is only ever replaced whole. Games are added
// under a lock on its folder that is tried once and never waited for, to
// whatever the file holds at that moment, so runs at once lose nothing and
// a crash leaves the old table or the new one. A line that is no game is
// passed over, and the file as it was kept beside it (scores.bak, then
// scores.bak-2 …) before the table is written without it. A file that is no
// table of scores at all is never written.

#include <set>
#include <string>
#include <vector>

#include <QString>

#include "score_table.h"

namespace dromly {

class ScoreFile {
public:
    // The file in the user's data folder.
    ScoreFile();
    explicit ScoreFile(QString path) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }

    // The table as the file holds it: empty when there is none yet, or when
    // it cannot be read (then told on standard error, once a run).
    std::vector<ScoreRecord> Read();

    enum class Outcome {
        Kept,
        Busy,    // another run is adding its games: try again in a moment
        Failed,  // told on standard error, once a run
    };
    struct Added {
        Outcome outcome;
        std::vector<ScoreRecord> table;  // once kept, the table as it now stands
    };
    // Adds `games` to the table, without waiting for anything.
    Added TryAdd(const std::vector<ScoreRecord>& games);

private:
    struct Text {
        bool usable = false;  // a table of scores, or no file yet
        bool missing = false;
        ScoreTableText table;
        std::string bytes;
    };
    Text ReadText(const std::string& file);
    void Tell(const QString& line);

    QString path_;
    std::set<QString> told_;
};

// The time now as the table writes it.
std::string TableDateNow();

}  // namespace dromly
