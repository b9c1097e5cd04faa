#pragma once
// What the water's loop asks of the sound server, decided in plain C++: the
// library's side (pulse_water_loop.cpp) tells it what the game wants and
// what the server did, and carries out the steps it answers with.
//
// - While the water runs there is one connection and one stream; a stream
//   is opened corked when the loop is held (paused or muted), so a server
//   that comes back meanwhile stays silent until the hold ends.
// - A connection or stream that fails or is lost is tried again after a
//   pause that doubles from kFirstRetry up to kLastRetry, for as long as the
//   water runs. A stream that became ready is a good connection: the next
//   loss waits kFirstRetry again.
// - When the water stops, the stream goes and no try is left waiting.

#include <chrono>
#include <optional>

namespace dromly {

inline constexpr std::chrono::milliseconds kFirstRetry{250};
inline constexpr std::chrono::milliseconds kLastRetry{4000};

// What to do, in this order.
struct ReconnectSteps {
    bool cancelRetry = false;  // forget the try that was waiting
    bool dropStream = false;
    bool connect = false;     // a new connection, in place of any other
    bool openStream = false;  // on the ready connection, started corked if `corked`
    bool cork = false;        // cork or uncork the ready stream as `corked` says
    bool corked = false;
    std::optional<std::chrono::milliseconds> retryIn;  // try again after this pause
};

class ReconnectPolicy {
public:
    // The game's side.
    ReconnectSteps Start();  // a loop from its first frame, replacing any stream
    ReconnectSteps Stop();
    ReconnectSteps Hold();
    ReconnectSteps Release();

    // The server's side. A connection or stream refused at once is "lost".
    ReconnectSteps ConnectionReady();
    ReconnectSteps ConnectionLost();
    ReconnectSteps StreamReady();
    ReconnectSteps StreamLost();
    // The pause of the last retryIn is over.
    ReconnectSteps RetryDue();

    bool Wanted() const { return wanted_; }
    // Whether the last cork asked of the server (or a stream's start) was corked.
    bool Corked() const { return corked_; }
    // The pause the next loss will wait.
    std::chrono::milliseconds NextPause() const { return nextPause_; }

private:
    enum class Link { None, Connecting, Ready };

    ReconnectSteps Reconcile();
    ReconnectSteps RetryLater(ReconnectSteps steps);

    bool wanted_ = false;  // from a start to the next stop
    bool held_ = false;
    bool corked_ = false;
    Link connection_ = Link::None;
    Link stream_ = Link::None;
    bool retryWaiting_ = false;
    std::chrono::milliseconds nextPause_ = kFirstRetry;
};

}  // namespace dromly
