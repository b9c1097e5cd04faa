#pragma once
// What the main window shows before the water runs, read back from its
// pixels: each cell's code and the first piece of the queue. A cell or
// place is recognised when it shows exactly the picture the game draws it
// from (everything is copied 1:1); anything else reads as empty.

#include <cstdint>
#include <vector>

#include <QImage>
#include <QString>

#include "game/one_based.h"

namespace dromly::desktop {

struct BoardView {
    OneBased<std::int32_t, 192> Board;
    std::uint8_t NextPiece = 0;  // 0 when the queue's first place shows no piece
};

class PieceLooks {
public:
    // Reads the default pictures of pieces, fixed pipes, sources and the
    // obstacle from the data folder; false if one is missing.
    bool Load(const QString& dataDir);
    // `shot` is the whole main window.
    BoardView Read(const QImage& shot) const;

private:
    struct Look {
        QImage picture;  // 40 x 40
        std::int32_t code;
    };
    std::int32_t CodeAt(const QImage& shot, int x, int y) const;
    bool AddSheet(const QString& file, std::int32_t firstCode, int columns);

    std::vector<Look> looks_;
};

}  // namespace dromly::desktop
