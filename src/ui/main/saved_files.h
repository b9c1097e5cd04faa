#pragma once
// The two files the game keeps, as the window's comforts use them: the
// choices, read once at the start and written at each change, and the best
// scores, read the first time something shows them and added to at the end
// of every game.

#include <vector>

#include "saved/comfort_store.h"
#include "saved/score_keeper.h"

namespace dromly {

class Game;

class SavedFiles {
public:
    // The choices of the last run; the defaults when there are none.
    ComfortChoices ReadChoices() { return store_.Read(); }
    void KeepChoices(const ComfortChoices& choices) { store_.Write(choices); }

    // The best scores of every difficulty, this run's games among them.
    const std::vector<ScoreRecord>& Scores() { return scores_.Table(); }
    // What the next Start plays; while a game runs, the game's own.
    Difficulty DifficultyNow(const Game& game, bool gameRuns) const;

    // The game as Start began it, for its record.
    void GameBegan(const Game& game);
    // Its record among the best scores.
    void GameEnded(const Game& game);

private:
    ComfortStore store_;
    ScoreKeeper scores_;
    std::int32_t stagePlayed_ = 0;
    Difficulty played_;
};

}  // namespace dromly
