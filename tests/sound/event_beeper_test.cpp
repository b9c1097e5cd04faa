#include "platform/event_beeper.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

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

// Plays every event sound it is asked for, and keeps their ids.
class EventRecorder final : public SoundBackend {
public:
    explicit EventRecorder(std::vector<std::string>& played) : played_(played) {}
    bool PlayEvent(const char* eventId) override {
        played_.emplace_back(eventId);
        return true;
    }
    void StartLoop(const WaveImage&, const char*) override {}
    void StopLoop() override {}
    void SuspendLoop() override {}
    void ResumeLoop() override {}
    bool HasLoop() const override { return false; }
    bool IsLooping() const override { return false; }

private:
    std::vector<std::string>& played_;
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

}  // namespace
}  // namespace dromly
