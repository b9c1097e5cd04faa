#pragma once
// Keyboard play on the board: a cursor the arrow keys move over the cells,
// first shown on the cell in front of the source's outlet, and a press in
// its cell as a click there would make.

#include "comfort_overlays.h"
#include "main_window_parts.h"

namespace dromly {

class BoardCursor {
public:
    explicit BoardCursor(const MainWindowParts& window);

    const BoardOverlay& Overlay() const { return cursor_; }
    // The cell the cursor stands on, or 0 while it is not shown.
    int Cell() const { return cell_; }

    // One cell that way, stopping at the board's edges; the first move
    // shows it before the outlet.
    void Move(int dx, int dy);
    // The next piece laid in the cursor's cell; nothing while it is not shown.
    void Press();
    // Until the next move.
    void Hide();

private:
    const MainWindowParts& window_;
    KeyCursor cursor_;
    int cell_ = 0;
};

}  // namespace dromly
