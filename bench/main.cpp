// The speed measurements: the real windows offscreen, reading the game's
// pictures from the data folder made by the build.
#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include "platform/japanese_fonts.h"
#include "platform/sound_module.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_XCB_NO_MITSHM", "1");  // as the game itself starts, for runs under X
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
