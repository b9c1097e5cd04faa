// Plays the game's sounds on whatever sound server it finds, on a fixed
// timeline, and prints when each thing happened (seconds since the epoch),
// so that a recording of the server's output can be measured against it.
//
//   sound_probe make-wave FILE   writes a test tone longer than the buffer
//   sound_probe play FILE        two games' water, the three beeps between them
//   sound_probe survive FILE     plays on while the server goes away and comes
//                                back, then the next game's water
//   sound_probe hold FILE        one game's water paused, then muted with a beep

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include "platform/event_beeper.h"
#include "platform/sound_module.h"
#include "platform/water_sound.h"
#include "wave_builder.h"

namespace {

using dromly::BeepKind;

void Print(const char* what, long long value = -1) {
    const double now = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    if (value < 0)
        std::printf("%s %.3f\n", what, now);
    else
        std::printf("%s %.3f %lld\n", what, now, value);
    std::fflush(stdout);
}

// Two seconds of a 440 Hz tone, 22,050 Hz mono 16-bit: 88,244 bytes, so the
// buffer keeps 0.9 s of it and the loop turns twice in every two seconds.
// It swells from 0.1 to 0.5 over the part kept, so that a recording tells
// where in the loop it was.
int MakeWave(const QString& path) {
    const dromly::test::FormatFields fields;
    constexpr double kFramesKept = (40000 - 44) / 2;
    const auto swell = [](int frame) { return 0.1 + 0.4 * std::min(frame / kFramesKept, 1.0); };
    const auto bytes = dromly::test::SimpleWave(
        fields, dromly::test::ShapedSineSamples(fields, 2 * 22050, 440, swell));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    return file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) ==
                   qint64(bytes.size())
               ? 0
               : 1;
}

struct Sounds {
    explicit Sounds(const QString& wave) : water(wave), beeper([] { Print("plain-beep"); }) {
        water.LoadWaterSound();
    }
    dromly::WaterSound water;
    dromly::EventBeeper beeper;
};

void At(int ms, std::function<void()> step) {
    QTimer::singleShot(ms, Qt::PreciseTimer, step);
}

// How many of this process's mappings are of the toolkit's multimedia or
// network libraries, which the sound must not need.
long long MappedMultimediaLibraries() {
    std::ifstream maps("/proc/self/maps");
    const std::regex unwanted("libQt6(Multimedia|Network)");
    long long count = 0;
    for (std::string line; std::getline(maps, line);)
        if (std::regex_search(line, unwanted)) ++count;
    return count;
}

// Prints `what` with its time, does it, and prints how long it took.
void Timed(const char* what, const std::function<void()>& action) {
    Print(what);
    QElapsedTimer clock;
    clock.start();
    action();
    std::printf("took-us %s %lld\n", what, static_cast<long long>(clock.nsecsElapsed() / 1000));
    std::fflush(stdout);
}

// Two games: the first with a beep inside its water and a start that
// replaces the loop, then the three beeps alone, then a short second game.
void Play(Sounds& s) {
    At(0, [&] { Timed("water-start", [&] { s.water.StartWaterSound(); }); });
    // The stream is set up on the sound thread, a few round trips to the server.
    At(500, [&] { Print("playing", s.water.IsPlaying()); });
    At(1000, [&] { Timed("beep-during-water", [&] { s.beeper.Beep(BeepKind::Ok); }); });
    At(2000, [&] { Timed("water-restart", [&] { s.water.StartWaterSound(); }); });
    At(3000, [&] {
        Print("still-playing", s.water.IsPlaying());
        Timed("water-stop", [&] { s.water.StopWaterSound(); });
    });
    At(4000, [&] { Timed("beep-ok", [&] { s.beeper.Beep(BeepKind::Ok); }); });
    At(5500, [&] { Timed("beep-bell", [&] { s.beeper.Beep(BeepKind::Bell); }); });
    At(7000, [&] { Timed("beep-warning", [&] { s.beeper.Beep(BeepKind::Warning); }); });
    At(8500, [&] { Timed("water-start-2", [&] { s.water.StartWaterSound(); }); });
    At(9700, [&] { Timed("water-stop-2", [&] { s.water.StopWaterSound(); }); });
    At(10700, [] {
        Print("multimedia-mappings", MappedMultimediaLibraries());
        QCoreApplication::quit();
    });
}

// One game's water held by a pause and resumed, then muted with a beep
// while muted, then unmuted, then stopped. Each hold comes about two thirds
// into the loop (1.5 s and 3.3 s of water), where the test wave is loud.
void Hold(Sounds& s) {
    At(0, [&] { Timed("water-start", [&] { s.water.StartWaterSound(); }); });
    At(1500, [&] {
        Timed("water-pause", [&] { s.water.SetPaused(true); });
        Print("paused-playing", s.water.IsPlaying());
    });
    At(3000, [&] {
        Timed("water-resume", [&] { s.water.SetPaused(false); });
        Print("resumed-playing", s.water.IsPlaying());
    });
    At(4800, [&] {
        Timed("mute", [&] {
            s.water.SetMuted(true);
            s.beeper.SetMuted(true);
        });
    });
    At(5300, [&] { Timed("beep-muted", [&] { s.beeper.Beep(BeepKind::Warning); }); });
    At(6800, [&] {
        Timed("unmute", [&] {
            s.water.SetMuted(false);
            s.beeper.SetMuted(false);
        });
    });
    At(8300, [&] { Timed("water-stop", [&] { s.water.StopWaterSound(); }); });
    At(9300, [] { QCoreApplication::quit(); });
}

// Plays the water while the server goes away and comes back: prints when
// the water stopped sounding and when it sounded again, with the water never
// started anew meanwhile; then plays on, stops it, and plays the next game's
// water and its beeps on the server that came back.
void Survive(Sounds& s, QTimer& poll) {
    enum class Phase { Starting, Playing, Lost };
    auto phase = std::make_shared<Phase>(Phase::Starting);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    s.water.StartWaterSound();
    QObject::connect(&poll, &QTimer::timeout, [&s, &poll, phase, clock] {
        const bool playing = s.water.IsPlaying();
        if (clock->elapsed() > 20000) {
            Print("never-back");
            QCoreApplication::exit(1);
        } else if (*phase == Phase::Starting && playing) {
            *phase = Phase::Playing;
            Print("playing", 1);
        } else if (*phase == Phase::Playing && !playing) {
            *phase = Phase::Lost;
            Print("water-lost");
        } else if (*phase == Phase::Lost && playing) {
            poll.stop();
            Print("water-back");
            At(4000, [&s] { Timed("water-stop", [&s] { s.water.StopWaterSound(); }); });
            At(4500, [&s] { Timed("water-start-2", [&s] { s.water.StartWaterSound(); }); });
            At(6500, [&s] { Timed("water-stop-2", [&s] { s.water.StopWaterSound(); }); });
            At(7000, [&s] {
                for (const BeepKind kind : {BeepKind::Ok, BeepKind::Bell, BeepKind::Warning})
                    s.beeper.Beep(kind);
                Print("survived");
            });
            At(7500, [] { QCoreApplication::quit(); });
        }
    });
    poll.start(20);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    dromly::SoundModule::SetDefaultFile(QStringLiteral(DROMLY_SOUND_MODULE_FILE));
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: sound_probe make-wave|play|survive|hold FILE\n");
        return 2;
    }
    const QString& mode = args[1];
    if (mode == QLatin1String("make-wave")) return MakeWave(args[2]);
    Sounds sounds(args[2]);
    if (!sounds.water.Image()) {
        std::fprintf(stderr, "%s holds no sound we can play\n", qPrintable(args[2]));
        return 1;
    }
    QTimer poll;
    if (mode == QLatin1String("play"))
        Play(sounds);
    else if (mode == QLatin1String("hold"))
        Hold(sounds);
    else if (mode == QLatin1String("survive"))
        Survive(sounds, poll);
    else
        return 2;
    return app.exec();
}
