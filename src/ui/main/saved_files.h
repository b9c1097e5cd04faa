#pragma once
// The two files the game keeps, as the window's comforts use them: the
// choices, read once at the start and written at each change, and the best
// scores, read the first time something shows them and added to at the end
// of every game.

#include <optional>
#include <string>
#include <vector>

#include "game/todays_board.h"
#include "saved/comfort_store.h"
#include "saved/score_keeper.h"

namespace dromly {

class Game;

class SavedFiles {
public:
    // The choices of the last run; the defaults when there are none.
    ComfortChoices ReadChoices() { return store_.Read(); }
    void KeepChoices(const ComfortChoices& choices) { store_.Write(choices); }
    // Whether a file of choices is there: none before the game's first run.
    bool ChoicesFileThere() const;

    // The best scores of every difficulty and day's board, this run's games among them.
    const std::vector<ScoreRecord>& Scores() { return scores_.Table(); }
    // The list of best scores the next Start's game joins, as a record with
    // only its list's fields set: its difficulty, or with today's board on,
    // `todaysBoard`'s day; while a game runs, the game's own.
    ScoreRecord ListNow(const Game& game, bool gameRuns,
                        std::optional<BoardDate> todaysBoard) const;

    // The game as Start began it, for its record; `board` is the day its
    // board was dealt for, when today's board dealt it.
    void GameBegan(const Game& game, std::optional<BoardDate> board);
    // Its record among the best scores; answers its rank in its list (1 the
    // best) when it is among the kept.
    std::optional<int> GameEnded(const Game& game);

private:
    ComfortStore store_;
    ScoreKeeper scores_;
    std::int32_t stagePlayed_ = 0;
    Difficulty played_;
    std::string board_;  // the day of the game's board, or empty
};

}  // namespace dromly
