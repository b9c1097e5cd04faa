#include "platform/event_beeper.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "platform/sound_backend.h"

namespace dromly {
namespace {

constexpr BeepKind kAllKinds[] = {BeepKind::Ok, BeepKind::Bell, BeepKind::Warning};

TEST(EventBeeper, EachKindHasItsOwnSoundOfTheTheme) {
    const std::pair<BeepKind, std::string> expected[] = {
        {BeepKind::Ok, "dialog-information"},
        {BeepKind::Bell, "bell"},
        {BeepKind::Warning, "dialog-warning"},
    };
    std::set<std::string> ids;
    for (const auto& [kind, id] : expected) {
        EXPECT_EQ(EventSoundId(kind), id);
        ids.insert(EventSoundId(kind));
    }
    EXPECT_EQ(ids.size(), 3u);

    const QString theme = QStringLiteral("/usr/share/sounds/freedesktop/stereo/");
    if (!QFileInfo(theme).isDir()) GTEST_SKIP() << "the freedesktop sound theme is not installed";
    for (const BeepKind kind : kAllKinds)
        EXPECT_TRUE(QFileInfo(theme + QString::fromLatin1(EventSoundId(kind)) + ".oga").isFile())
            << EventSoundId(kind) << " is not a sound of the theme";
}

// With no sound server (see the test main) the event sounds cannot play, so
// every beep falls back to the plain one, at once.
TEST(EventBeeper, WithNoSoundServerEveryBeepIsThePlainBeep) {
    int plainBeeps = 0;
    EventBeeper beeper([&] { ++plainBeeps; });
    QElapsedTimer clock;
    clock.start();
    for (const BeepKind kind : kAllKinds) beeper.Beep(kind);
    beeper.Beep(BeepKind::Warning);
    EXPECT_EQ(plainBeeps, 4);
    EXPECT_LT(clock.elapsed(), 2000) << "a beep must never hold the game up";

    EventBeeper withoutPlainBeep;
    for (const BeepKind kind : kAllKinds) withoutPlainBeep.Beep(kind);
}

// A muted beeper sounds nothing at all, not even the plain beep, until the
// mute is lifted.
TEST(EventBeeper, AMutedBeeperIsSilentUntilUnmuted) {
    int plainBeeps = 0;
    EventBeeper beeper([&] { ++plainBeeps; });
    beeper.SetMuted(true);
    for (const BeepKind kind : kAllKinds) beeper.Beep(kind);
    EXPECT_EQ(plainBeeps, 0);
    beeper.SetMuted(false);
    beeper.Beep(BeepKind::Bell);
    EXPECT_EQ(plainBeeps, 1);
}

// Plays every event sound it is asked for, and keeps their ids; each sound
// plays on through `playingFor` asks to close, then lets go.
class EventRecorder final : public SoundBackend {
public:
    explicit EventRecorder(std::vector<std::string>& played, int playingFor = 0)
        : played_(played), playingFor_(playingFor) {}
    bool PlayEvent(const char* eventId) override {
        played_.emplace_back(eventId);
        open_ = true;
        asksLeft_ = playingFor_;
        return true;
    }
    bool CloseEventsWhenSilent() override {
        ++asks;
        if (asksLeft_ > 0) {
            --asksLeft_;
            return false;
        }
        open_ = false;
        return true;
    }
    bool Open() const { return open_; }
    int asks = 0;
    void StartLoop(const WaveImage&, const char*) override {}
    void StopLoop() override {}
    void SuspendLoop() override {}
    void ResumeLoop() override {}
    bool HasLoop() const override { return false; }
    bool IsLooping() const override { return false; }

private:
    std::vector<std::string>& played_;
    int playingFor_;
    int asksLeft_ = 0;
    bool open_ = false;
};

// Beeps made while the beeper is held reach neither the module nor the plain
// beep; the release plays them in order, unless a mute came in between, and
// later beeps sound at once.
TEST(EventBeeper, HeldBeepsSoundAtTheReleaseInOrderUnlessMutedMeanwhile) {
    for (const bool mutedMeanwhile : {false, true}) {
        std::vector<std::string> played;
        SoundModule module(std::make_unique<EventRecorder>(played));
        int plainBeeps = 0;
        EventBeeper beeper([&] { ++plainBeeps; }, module);
        beeper.Hold();
        beeper.Beep(BeepKind::Warning);
        beeper.Beep(BeepKind::Ok);
        EXPECT_TRUE(played.empty());
        beeper.SetMuted(mutedMeanwhile);
        beeper.Release();
        beeper.SetMuted(false);
        beeper.Beep(BeepKind::Bell);
        const std::vector<std::string> expected =
            mutedMeanwhile
                ? std::vector<std::string>{"bell"}
                : std::vector<std::string>{"dialog-warning", "dialog-information", "bell"};
        EXPECT_EQ(played, expected) << "muted meanwhile: " << mutedMeanwhile;
        EXPECT_EQ(plainBeeps, 0);
    }
}

// Lets the event loop run until `done` holds or `ms` have passed; whether it holds.
template <typename Condition>
bool RunUntil(Condition done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
}

// The event sounds' connection is let go once they are silent, a while after
// the last one, and asked again while one still plays; a new beep opens it
// again and puts the close off.
TEST(EventBeeper, LetsTheConnectionGoOnceTheEventSoundsAreSilent) {
    std::vector<std::string> played;
    auto owned = std::make_unique<EventRecorder>(played, 2);
    EventRecorder& backend = *owned;
    SoundModule module(std::move(owned));
    EventBeeper beeper({}, module, std::chrono::milliseconds(300));
    beeper.Beep(BeepKind::Bell);
    RunFor(50);
    beeper.Beep(BeepKind::Ok);  // puts the close off
    RunFor(100);
    EXPECT_EQ(backend.asks, 0) << "closed within the quiet time of the last beep";
    EXPECT_TRUE(RunUntil([&] { return !backend.Open(); }, 5000)) << "never let go";
    EXPECT_EQ(backend.asks, 3) << "two asks while the sound played, then the close";
    RunFor(700);
    EXPECT_EQ(backend.asks, 3) << "asked again with nothing open";
    beeper.Beep(BeepKind::Warning);
    EXPECT_TRUE(backend.Open());
    EXPECT_TRUE(RunUntil([&] { return !backend.Open(); }, 5000));
}

}  // namespace
}  // namespace dromly
