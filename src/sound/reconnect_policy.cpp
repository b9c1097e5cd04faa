/*
 * Tracks one connection and one stream, and answers each event with the steps to carry out. An
 * event either updates the flags and lets Reconcile compare them with the link states or, for a
 * loss, goes through RetryLater. A link is marked Connecting as its step is handed out, so later
 * events do not ask for it twice.
 */
#include "sound/reconnect_policy.h"

#include <algorithm>

namespace dromly {

ReconnectSteps ReconnectPolicy::Start() {
    ReconnectSteps steps;
    if (stream_ != Link::None) {
        steps.dropStream = true;
        stream_ = Link::None;
    }
    wanted_ = true;
    held_ = false;
    ReconnectSteps then = Reconcile();
    // Reconcile builds its steps afresh and finds stream_ already None, so the old stream's drop
    // must be carried over.
    then.dropStream = steps.dropStream;
    return then;
}

ReconnectSteps ReconnectPolicy::Stop() {
    wanted_ = false;
    held_ = false;
    return Reconcile();
}

ReconnectSteps ReconnectPolicy::Hold() {
    held_ = true;
    return Reconcile();
}

ReconnectSteps ReconnectPolicy::Release() {
    held_ = false;
    return Reconcile();
}

ReconnectSteps ReconnectPolicy::ConnectionReady() {
    if (connection_ != Link::Connecting) return {};
    connection_ = Link::Ready;
    return Reconcile();
}

ReconnectSteps ReconnectPolicy::ConnectionLost() {
    ReconnectSteps steps;
    steps.dropStream = stream_ != Link::None;
    connection_ = Link::None;
    stream_ = Link::None;
    return RetryLater(steps);
}

ReconnectSteps ReconnectPolicy::StreamReady() {
    if (stream_ != Link::Connecting) return {};
    stream_ = Link::Ready;
    // Not reset in ConnectionReady: a server that accepts connections but refuses streams keeps
    // getting longer pauses.
    nextPause_ = kFirstRetry;
    return Reconcile();
}

ReconnectSteps ReconnectPolicy::StreamLost() {
    ReconnectSteps steps;
    steps.dropStream = stream_ != Link::None;
    stream_ = Link::None;
    return RetryLater(steps);
}

ReconnectSteps ReconnectPolicy::RetryDue() {
    if (!retryWaiting_) return {};
    retryWaiting_ = false;
    return Reconcile();
}

// Brings the server's side in line with what the game wants: a stream while
// the water runs, corked while it is held, none otherwise.
ReconnectSteps ReconnectPolicy::Reconcile() {
    ReconnectSteps steps;
    if (!wanted_) {
        steps.cancelRetry = retryWaiting_;
        retryWaiting_ = false;
        // The connection is kept, so a later Start can open its stream at once.
        steps.dropStream = stream_ != Link::None;
        stream_ = Link::None;
        return steps;
    }
    // Even a new Start waits out the pause; RetryDue clears the flag first.
    if (retryWaiting_) return steps;
    if (connection_ == Link::None) {
        steps.connect = true;
        connection_ = Link::Connecting;
    } else if (connection_ == Link::Ready && stream_ == Link::None) {
        steps.openStream = true;
        steps.corked = corked_ = held_;
        stream_ = Link::Connecting;
    } else if (stream_ == Link::Ready && corked_ != held_) {
        // A hold made while the stream was connecting takes effect here, through StreamReady.
        steps.cork = true;
        steps.corked = corked_ = held_;
    }
    return steps;
}

ReconnectSteps ReconnectPolicy::RetryLater(ReconnectSteps steps) {
    if (!wanted_ || retryWaiting_) return steps;
    retryWaiting_ = true;
    steps.retryIn = nextPause_;
    // Successive losses wait 250, 500, 1000, 2000, then 4000 ms each time.
    nextPause_ = std::min(nextPause_ * 2, kLastRetry);
    return steps;
}

}  // namespace dromly
