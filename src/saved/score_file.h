#pragma once
// The best scores' file, "scores" in the user's data folder
// (XDG_DATA_HOME/dromly/, ~/.local/share/dromly/ by default). Each game is
// added under a lock, to whatever the file holds at that moment, and the
// file is replaced whole, so two runs at once lose nothing and a crash
// leaves the old table or the new one. A damaged file is kept aside as
// "scores.bak" and the table starts afresh.

#include <optional>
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
    // it could not be read (then told on standard error).
    std::vector<ScoreRecord> Read() const;
    // Adds one game and answers the table as it now stands; none when the
    // game could not be kept (told on standard error).
    std::optional<std::vector<ScoreRecord>> Add(const ScoreRecord& record) const;

private:
    // Null when the file is there but cannot be used: it is then left as it is.
    std::optional<std::vector<ScoreRecord>> ReadLocked() const;

    QString path_;
};

// The time now as the table writes it.
std::string TableDateNow();

}  // namespace dromly
