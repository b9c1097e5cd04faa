// Plays the game's sounds on whatever sound server it finds, on a fixed
// timeline, and prints when each thing happened (seconds since the epoch),
// so that a recording of the server's output can be measured against it.
//
//   sound_probe make-wave FILE   writes a test tone longer than the buffer
//   sound_probe play FILE        two games' water, the three beeps between them
//   sound_probe survive FILE     plays until the server goes away, then goes on
//   sound_probe hold FILE        one game's water paused, then muted with a beep

#include <cstdio>
#include <functional>
#include <memory>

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
int MakeWave(const QString& path) {
    const dromly::test::FormatFields fields;
    const auto bytes =
        dromly::test::SimpleWave(fields, dromly::test::SineSamples(fields, 2 * 22050, 440, 0.3));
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
    At(0, [&] {
        Timed("water-start", [&] { s.water.StartWaterSound(); });
        Print("playing", s.water.IsPlaying());
    });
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
    At(10700, [] { QCoreApplication::quit(); });
}

// One game's water held by a pause and resumed, then muted with a beep
// while muted, then unmuted, then stopped.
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
    At(4500, [&] {
        Timed("mute", [&] {
            s.water.SetMuted(true);
            s.beeper.SetMuted(true);
        });
    });
    At(5000, [&] { Timed("beep-muted", [&] { s.beeper.Beep(BeepKind::Warning); }); });
    At(6500, [&] {
        Timed("unmute", [&] {
            s.water.SetMuted(false);
            s.beeper.SetMuted(false);
        });
    });
    At(8000, [&] { Timed("water-stop", [&] { s.water.StopWaterSound(); }); });
    At(9000, [] { QCoreApplication::quit(); });
}

// Waits (running the event loop) for the water to stop on its own, then
// carries on as the game would: a new game's start, its beeps, its end.
void Survive(Sounds& s, QTimer& poll) {
    s.water.StartWaterSound();
    Print("playing", s.water.IsPlaying());
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(&poll, &QTimer::timeout, [&s, &poll, clock] {
        if (s.water.IsPlaying() && clock->elapsed() < 8000) return;
        poll.stop();
        Print("lost-server-after-ms", clock->elapsed());
        s.water.StartWaterSound();
        Print("playing-after-loss", s.water.IsPlaying());
        for (const BeepKind kind : {BeepKind::Ok, BeepKind::Bell, BeepKind::Warning})
            s.beeper.Beep(kind);
        s.water.StopWaterSound();
        Print("survived");
        QCoreApplication::quit();
    });
    poll.start(50);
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
