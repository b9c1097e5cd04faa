// The speed measurements: the real windows offscreen, reading the game's
// pictures from the data folder made by the build.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "platform/japanese_fonts.h"
#include "platform/sound_module.h"

namespace {

// The windows the benchmarks drive read and write the comforts and the best
// scores as the game does: in a home and user folders of the run's own, never
// the player's. Also no sound server of the player's is found.
bool UsePrivateHome(const QTemporaryDir& home) {
    if (!home.isValid()) return false;
    const QByteArray root = QFile::encodeName(home.path());
    for (const char* folder : {"/.config", "/.local/share", "/run"})
        if (!QDir().mkpath(home.path() + QLatin1String(folder))) return false;
    QFile::setPermissions(home.path() + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The display is still found where the player's session keeps its keys.
    if (qEnvironmentVariableIsEmpty("XAUTHORITY") && !qEnvironmentVariableIsEmpty("HOME"))
        qputenv("XAUTHORITY", qgetenv("HOME") + "/.Xauthority");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!wayland.isEmpty() && !wayland.startsWith('/') &&
        !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("WAYLAND_DISPLAY", qgetenv("XDG_RUNTIME_DIR") + '/' + wayland);
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_RUNTIME_DIR", root + "/run");
    qunsetenv("PULSE_SERVER");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const QTemporaryDir home(QDir::tempPath() + QStringLiteral("/dromly-bench-XXXXXX"));
    if (!UsePrivateHome(home)) {
        std::fprintf(stderr, "no temporary folder for the benchmarks' home\n");
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dromly::InstallJapaneseFontSubstitutes();
    dromly::SoundModule::SetDefaultFile(QStringLiteral(DROMLY_SOUND_MODULE_FILE));
    // The game reads its files by name from the working directory.
    const QString data = qEnvironmentVariableIsEmpty("DROMLY_DATA")
                             ? QStringLiteral(DROMLY_BENCH_DATA_DIR)
                             : qEnvironmentVariable("DROMLY_DATA");
    if (!QDir::setCurrent(data)) {
        qCritical("no data folder %s", qPrintable(data));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
