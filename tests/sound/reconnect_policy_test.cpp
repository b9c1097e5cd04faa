#include "sound/reconnect_policy.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dromly {
namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;

enum class Happening { ServerGoes, ServerComes, Start, Stop, Hold, Release };

struct At {
    Ms time;
    Happening what;
};

// How long a live server takes to answer a connection, a new stream or a cork.
constexpr Ms kAnswer = 5ms;

// A sound server that comes and goes, a game that starts, holds and stops its
// water, and the policy between them, on a clock of whole milliseconds. The
// server's side behaves as the client library does: a try on a server that
// is not there fails at once, a server that goes fails the stream and then
// the connection, a server that comes back says nothing, and a stream
// sounds from the moment it is ready unless it started corked.
class Simulation {
public:
    explicit Simulation(std::vector<At> script) : script_(std::move(script)) {}

    void RunUntil(Ms end) {
        for (Ms now = 0ms; now < end; now += 1ms) {
            now_ = now;
            for (const At& at : script_)
                if (at.time == now) Happen(at.what);
            if (retryAt_ == now) {
                retryAt_.reset();
                Apply(policy_.RetryDue());
            }
            if (connectionAnswersAt_ == now) {
                connectionAnswersAt_.reset();
                connected_ = true;
                Apply(policy_.ConnectionReady());
            }
            if (corkTakesAt_ == now) {
                corkTakesAt_.reset();
                streamCorked_ = corkWanted_;
            }
            if (streamAnswersAt_ == now) {
                streamAnswersAt_.reset();
                streamReady_ = true;
                Apply(policy_.StreamReady());
            }
            heard_.push_back(serverUp_ && streamReady_ && !streamCorked_);
            meant_.push_back(serverUp_ && wanted_ && !held_);
            if (tried_ && !wanted_) ++triesWhileStopped_;
            tried_ = false;
        }
    }

    // Whether the water was heard during each millisecond, and whether it should have been.
    const std::vector<bool>& Heard() const { return heard_; }
    const std::vector<bool>& Meant() const { return meant_; }
    const std::vector<Ms>& Pauses() const { return pauses_; }
    int TriesWhileStopped() const { return triesWhileStopped_; }

private:
    void Happen(Happening what) {
        switch (what) {
            case Happening::ServerGoes:
                serverUp_ = false;
                if (streamOpen_) {
                    CloseStream();
                    Apply(policy_.StreamLost());
                }
                if (connected_ || connectionAnswersAt_) {
                    connected_ = false;
                    connectionAnswersAt_.reset();
                    Apply(policy_.ConnectionLost());
                }
                break;
            case Happening::ServerComes: serverUp_ = true; break;
            case Happening::Start:
                wanted_ = true;
                held_ = false;
                Apply(policy_.Start());
                break;
            case Happening::Stop:
                wanted_ = held_ = false;
                Apply(policy_.Stop());
                break;
            case Happening::Hold:
                held_ = true;
                Apply(policy_.Hold());
                break;
            case Happening::Release:
                held_ = false;
                Apply(policy_.Release());
                break;
        }
    }

    void Apply(const ReconnectSteps& steps) {
        if (steps.cancelRetry) retryAt_.reset();
        if (steps.dropStream) CloseStream();
        if (steps.connect) {
            tried_ = true;
            CloseStream();
            connected_ = false;
            if (serverUp_)
                connectionAnswersAt_ = now_ + kAnswer;
            else
                Apply(policy_.ConnectionLost());
        }
        if (steps.openStream) {
            ASSERT_TRUE(connected_) << "a stream opened with no connection at " << now_.count();
            streamOpen_ = true;
            streamCorked_ = steps.corked;
            streamAnswersAt_ = now_ + kAnswer;
        }
        if (steps.cork) {
            ASSERT_TRUE(streamReady_) << "a cork asked of no stream at " << now_.count();
            corkWanted_ = steps.corked;
            corkTakesAt_ = now_ + kAnswer;
        }
        if (steps.retryIn) {
            ASSERT_FALSE(retryAt_) << "a second try waiting at " << now_.count();
            retryAt_ = now_ + *steps.retryIn;
            pauses_.push_back(*steps.retryIn);
        }
    }

    void CloseStream() {
        streamOpen_ = streamReady_ = false;
        streamAnswersAt_.reset();
        corkTakesAt_.reset();
    }

    std::vector<At> script_;
    ReconnectPolicy policy_;
    Ms now_{};
    bool serverUp_ = true;
    bool wanted_ = false, held_ = false;
    bool connected_ = false;
    bool streamOpen_ = false, streamReady_ = false, streamCorked_ = false;
    bool corkWanted_ = false;
    std::optional<Ms> retryAt_, connectionAnswersAt_, streamAnswersAt_, corkTakesAt_;
    bool tried_ = false;
    int triesWhileStopped_ = 0;
    std::vector<bool> heard_, meant_;
    std::vector<Ms> pauses_;
};

struct Case {
    std::string name;
    std::vector<At> script;
    Ms end;
    // Every stretch in which the water should sound (it runs, is not held,
    // and the server is there) is heard from at most this long after it
    // begins to its end.
    Ms lateBy;
};

// Restarts of 400 ms, 3 s apart.
std::vector<At> ManyRestarts(int count) {
    std::vector<At> script = {{0ms, Happening::Start}};
    for (int i = 0; i < count; ++i) {
        const Ms at = 1000ms + i * 3000ms;
        script.push_back({at, Happening::ServerGoes});
        script.push_back({at + 400ms, Happening::ServerComes});
    }
    return script;
}

const Case kCases[] = {
    // Tries at 250 and 750 ms after the loss; the second finds it.
    {"restart during water",
     {{0ms, Happening::Start}, {1000ms, Happening::ServerGoes}, {1400ms, Happening::ServerComes}},
     3000ms,
     400ms},
    // A good connection starts the pauses afresh: each restart is found as
    // soon as the first did.
    {"many restarts", ManyRestarts(8), 26000ms, 400ms},
    // The pause stops growing at kLastRetry: after 65 s away the server
    // is found within one such pause of its return.
    {"more than a minute away",
     {{0ms, Happening::Start}, {1000ms, Happening::ServerGoes}, {66000ms, Happening::ServerComes}},
     72000ms,
     kLastRetry},
    // A server that comes back during a pause (or while muted) gets a stream
    // that stays silent until the hold ends, and sounds at once then (the
    // 10 ms are the first water's connection and stream).
    {"pause and mute across a restart",
     {{0ms, Happening::Start},
      {1000ms, Happening::Hold},
      {1500ms, Happening::ServerGoes},
      {2500ms, Happening::ServerComes},
      {4000ms, Happening::Release},
      {5000ms, Happening::Hold},
      {5200ms, Happening::ServerGoes},
      {5300ms, Happening::ServerComes},
      {7000ms, Happening::Release}},
     8000ms,
     2 * kAnswer},
    // Released while the server is away: heard once it is found.
    {"released while the server is away",
     {{0ms, Happening::Start},
      {500ms, Happening::Hold},
      {1000ms, Happening::ServerGoes},
      {1200ms, Happening::Release},
      {1600ms, Happening::ServerComes}},
     3000ms,
     200ms},
    // No server at the first water; stopped while it is away, nothing is
    // tried until the next water.
    {"no server at first, stopped while away",
     {{0ms, Happening::ServerGoes},
      {100ms, Happening::Start},
      {1000ms, Happening::ServerComes},
      {2500ms, Happening::ServerGoes},
      {3000ms, Happening::Stop},
      {4000ms, Happening::ServerComes},
      {9000ms, Happening::Start}},
     10000ms,
     900ms},
};

TEST(ReconnectPolicy, TheWaterSoundsOnlyWhenItShouldAndSoonAfterTheServerIsBack) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Simulation simulation(c.script);
        simulation.RunUntil(c.end);
        if (testing::Test::HasFatalFailure()) return;
        const std::vector<bool>& heard = simulation.Heard();
        const std::vector<bool>& meant = simulation.Meant();
        int stretches = 0;
        for (std::size_t t = 0; t < heard.size(); ++t) {
            // A hold or a stop takes the server's answer to be heard.
            const std::size_t since = t >= kAnswer.count() ? t - kAnswer.count() : 0;
            const bool justMeant =
                std::find(meant.begin() + since, meant.begin() + t, true) != meant.begin() + t;
            ASSERT_FALSE(heard[t] && !meant[t] && !justMeant) << "heard at " << t << " ms";
            if (!meant[t] || (t > 0 && meant[t - 1])) continue;
            // A stretch in which the water should sound begins at t.
            std::size_t end = t;
            while (end < meant.size() && meant[end]) ++end;
            ++stretches;
            const std::size_t from = t + static_cast<std::size_t>(c.lateBy.count());
            for (std::size_t u = from; u < end; ++u)
                ASSERT_TRUE(heard[u]) << "silent at " << u << " ms, in the stretch from " << t;
        }
        EXPECT_GT(stretches, 0);
        for (const Ms pause : simulation.Pauses()) {
            EXPECT_GE(pause, kFirstRetry);
            EXPECT_LE(pause, kLastRetry);
        }
        EXPECT_EQ(simulation.TriesWhileStopped(), 0);
    }
}

// The pauses between tries while a server stays away: doubling, then level.
TEST(ReconnectPolicy, PausesDoubleUpToTheLastAndStartAgainAfterAGoodConnection) {
    ReconnectPolicy policy;
    ASSERT_TRUE(policy.Start().connect);
    std::vector<Ms> pauses;
    ReconnectSteps steps = policy.ConnectionLost();
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(steps.retryIn);
        pauses.push_back(*steps.retryIn);
        ASSERT_TRUE(policy.RetryDue().connect);
        steps = policy.ConnectionLost();
    }
    EXPECT_EQ(pauses,
              (std::vector<Ms>{250ms, 500ms, 1000ms, 2000ms, 4000ms, 4000ms, 4000ms, 4000ms}));
    ASSERT_TRUE(policy.RetryDue().connect);
    // A connection alone is not yet a good one: its stream may still fail.
    const ReconnectSteps open = policy.ConnectionReady();
    ASSERT_TRUE(open.openStream);
    EXPECT_FALSE(open.corked);
    EXPECT_EQ(policy.StreamLost().retryIn, kLastRetry);
    ASSERT_TRUE(policy.RetryDue().openStream);
    EXPECT_FALSE(policy.StreamReady().retryIn);
    EXPECT_EQ(policy.StreamLost().retryIn, kFirstRetry);
}

}  // namespace
}  // namespace dromly
