#pragma once
// The real main window and its three side windows, shown offscreen and past
// the start-up pass, for the benchmarks to drive. Made once, on first use,
// after the application object exists.

#include <cstdint>

#include <QObject>
#include <QStringList>

#include "platform/problem_report.h"
#include "ui/main/tform1.h"
#include "ui/side/tform2.h"
#include "ui/side/tform3.h"
#include "ui/side/tform4.h"

namespace benchmark {
class State;
}

namespace dromly::bench {

class BenchWindow final : public QObject, private ProblemReporter {
    // First, so the windows can report while they are made.
    QStringList problems_;
    std::int64_t paintedPixels_ = 0;
    std::int64_t shownStraight_ = 0;  // the board surface's count when last taken

public:
    static BenchWindow& Get();
    // Get() for a benchmark; null, with the benchmark skipped, when some
    // picture could not be read.
    static BenchWindow* For(benchmark::State& state);

    // Delivers what is posted, repaint requests included, so the widgets
    // paint what changed; runs no timer and reads no window-system event.
    void Flush();
    // Pixels painted on the board surface and the celebration window, and
    // copied straight to the board's backing store, since the last call.
    std::int64_t TakePaintedPixels();
    // Every unreadable-file report so far; a benchmark over missing pictures means nothing.
    const QStringList& Problems() const { return problems_; }
    void StopAllTimers();
    // Shows a window and waits for the window system to expose it: only an
    // exposed window paints.
    void ShowExposed(QWidget& window);

    TForm1 form1{this};
    TForm2 form2{form1};
    TForm3 form3{form1};
    TForm4 form4{form1};
    Game& game() { return form1.game(); }

private:
    BenchWindow();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ReportUnreadableFiles(const QStringList& filesAndReasons) override {
        problems_ << filesAndReasons;
    }
};

}  // namespace dromly::bench
