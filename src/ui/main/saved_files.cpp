#include "saved_files.h"

#include "game/game.h"

namespace dromly {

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
    scores_.Add({game.Score, stagePlayed_, TableDateNow(), played_});
}

}  // namespace dromly
