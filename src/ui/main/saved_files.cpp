/*
 * Gives the comforts their saved choices and scores, and remembers how the running game began.
 * GameBegan must precede GameEnded, which builds the record from the stage, difficulty and day
 * stored there.
 */
#include "saved_files.h"

#include <algorithm>

#include <QFileInfo>

#include "game/game.h"

namespace dromly {

bool SavedFiles::ChoicesFileThere() const {
    // exists() follows a link and is false when its target is gone; isSymLink() makes such a link
    // count as a file of choices.
    return QFileInfo(store_.Path()).exists() || QFileInfo(store_.Path()).isSymLink();
}

ScoreRecord SavedFiles::ListNow(const Game& game, bool gameRuns,
                                std::optional<BoardDate> todaysBoard) const {
    ScoreRecord list;
    if (gameRuns) {
        list.Played = played_;
        list.Board = board_;
        return list;
    }
    const GameSettingsT& s = game.GameSettings;
    list.Played = {s.StartDelay.Current, s.WaterInterval.Current, s.AdvanceScore.Current};
    if (todaysBoard) list.Board = FormatBoardDate(*todaysBoard);
    return list;
}

void SavedFiles::GameBegan(const Game& game, std::optional<BoardDate> board) {
    stagePlayed_ = game.Stage;
    // The settings cannot change until the game ends; the advance score is the game's own.
    played_ = {game.GameSettings.StartDelay.Current, game.GameSettings.WaterInterval.Current,
               game.TargetScore};
    board_ = board ? FormatBoardDate(*board) : std::string();
}

std::optional<int> SavedFiles::GameEnded(const Game& game) {
    const ScoreRecord record{game.Score, stagePlayed_, TableDateNow(), played_, board_};
    scores_.Add(record);
    const std::vector<ScoreRecord> list = BestOfList(scores_.Table(), record);
    const auto found = std::find(list.begin(), list.end(), record);
    // The list holds only the kept scores, so a record missing from it has no rank. Found at index
    // 0, it ranks 1; at index 4, 5.
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin()) + 1;
}

}  // namespace dromly
