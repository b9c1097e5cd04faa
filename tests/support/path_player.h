#pragma once
// A player who lays the next piece ahead of the water when it carries the
// water on into an empty cell, and drops it out of the way otherwise: clicks
// on the real board, read from the window's own game.

namespace dromly {
class TForm1;
}

namespace dromly::test {

class PathPlayer {
public:
    explicit PathPlayer(TForm1& form) : form_(form) {}

    // One click on the board, or none once the path is closed.
    void LayOnePiece();

private:
    TForm1& form_;
};

}  // namespace dromly::test
