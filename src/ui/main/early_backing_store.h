#pragma once
// The main window's backing store made before its controls are built, under
// X: its memory (6 MB at twice the density), shared with the display server,
// is new, and the first paint into it found none of its pages there, each
// one made by the kernel as the paint reached it (3.8 to 6 ms of the first
// paint at twice the density, against about 0.5 with them made; 1.2 ms
// against 0.15 at 1x). The kernel makes them ahead on a thread of idle
// priority while the controls are built; what they hold is left as it is,
// and the first paint draws every pixel as before.

#include <memory>

class QWidget;

namespace dromly {

class IdleThread;

class EarlyBackingStore {
public:
    // `window`: a top-level window of its final size, not yet shown. Under
    // any other platform nothing is made early.
    explicit EarlyBackingStore(QWidget& window);
    // Waits for the kernel's work, if any is under way.
    ~EarlyBackingStore();
    EarlyBackingStore(const EarlyBackingStore&) = delete;
    EarlyBackingStore& operator=(const EarlyBackingStore&) = delete;

private:
    std::unique_ptr<IdleThread> pageMaker_;
};

}  // namespace dromly
