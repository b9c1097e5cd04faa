/*
 * Tells whether a game runs by whether the board is enabled.
 */
#include "main_window_parts.h"

#include "board_surface.h"

namespace dromly {

bool MainWindowParts::GameRuns() const {
    return PaintBox1.isEnabled();
}

}  // namespace dromly
