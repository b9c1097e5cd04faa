/*
 * Sets a Game's starting values, chooses the file for each picture, and holds the small board and
 * score helpers. SetDefaultAppearance has to run before PictureFile is asked for the background or
 * a sheet, because those names come from Appearance and are empty until then.
 */
#include "game.h"

#include <limits>

#include "data_files.h"
#include "setting_ranges.h"
#include "stages.h"

namespace dromly {

// Both references are kept, so the host and the random source must outlive the Game.
Game::Game(GameHost& host, RandomSource& random) : host_(host), random_(random) {}

// The first of each of the appearance window's groups.
void Game::SetDefaultAppearance() {
    Appearance.BackgroundFile = kBackgroundLooks[0].file;
    Appearance.PipeSheetFile = kPipeSetLooks[0].pipeSheet;
    Appearance.SourceSheetFile = kPipeSetLooks[0].sourceSheet;
    Appearance.FixedPipeSheetFile = kPipeSetLooks[0].fixedPipeSheet;
}

void Game::SetDefaults() {
    ClownFrame = 0;
    DogFrame = 0;
    Stage = kFirstStage;
    ObstacleCount = ObstaclesForStage(kFirstStage);
    for (const SettingEntry& setting : kSettings)
        GameSettings.*setting.field = {setting.range.initial, setting.range.initial};
}

std::string Game::PictureFile(PictureId picture) const {
    switch (picture) {
        case PictureId::BackBuffer: return Appearance.BackgroundFile;
        case PictureId::PipeSheet: return Appearance.PipeSheetFile;
        case PictureId::SourceSheet: return Appearance.SourceSheetFile;
        case PictureId::FixedPipeSheet: return Appearance.FixedPipeSheetFile;
        default: return std::string(FixedPictureFile(picture));
    }
}

// A cell off the board counts as not empty; holds comes first because it guards the index.
bool Game::IsCellEmpty(std::int32_t cell) const {
    return Board.holds(cell) && Board[cell] == kEmpty;
}

// The score saturates instead of wrapping: a score that endless skipping could
// drive past the 32-bit range stays at its end.
void Game::AddToScore(std::int32_t amount) {
    // Widening before the addition avoids signed overflow: 2147483640 plus 10 is held as
    // 2147483650, then clamped to 2147483647.
    const std::int64_t sum = std::int64_t{Score} + amount;
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    Score = static_cast<std::int32_t>(sum < low ? low : sum > high ? high : sum);
}

}  // namespace dromly
