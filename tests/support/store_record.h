#pragma once
// Under X, the toolkit's backing store keeps a record of what it has yet to
// send to its picture of the window on the server, and sends it with the next
// copy from there (an expose, a repaint). This reads how large that record
// is; the X tests and the benchmarks both ask.

#include <cstdint>

class QWidget;

namespace dromly::test {

struct StoreRecord {
    std::int64_t rects = -1;      // the rectangles sent, one request each; -1 when not under X
    double sendMicroseconds = 0;  // the thread's CPU for the copy that sent them
};

// Copies the whole of `window` from its backing store to the screen, as an
// expose of all of it would, and counts the requests beyond those of the same
// copy made again at once, when nothing is left to send. Sends what the
// record holds, so it is empty afterwards.
StoreRecord SendStoreRecord(QWidget& window);

}  // namespace dromly::test
