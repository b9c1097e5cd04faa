#include "saved_files.h"

#include "game/game.h"

namespace dromly {

const std::vector<ScoreRecord>& SavedFiles::Scores() {
    if (!scores_) scores_ = scoreFile_.Read();
    return *scores_;
}

Difficulty SavedFiles::DifficultyNow(const Game& game, bool gameRuns) const {
    if (gameRuns) return played_;
    const GameSettingsT& s = game.GameSettings;
    return {s.StartDelay.Current, s.WaterInterval.Current, s.AdvanceScore.Current};
}

void SavedFiles::GameBegan(const Game& game) {
    stagePlayed_ = game.Stage;
    // The settings cannot change until the game ends; the advance score is the game's own.
    played_ = {game.GameSettings.StartDelay.Current, game.GameSettings.WaterInterval.Current,
               game.TargetScore};
}

void SavedFiles::GameEnded(const Game& game) {
    const ScoreRecord record{game.Score, stagePlayed_, TableDateNow(), played_};
    if (std::optional<std::vector<ScoreRecord>> table = scoreFile_.Add(record))
        scores_ = std::move(*table);
    else if (scores_)
        AddRecord(*scores_, record);
}

}  // namespace dromly
