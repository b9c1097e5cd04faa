// dromly-data OUTDIR                 every picture and the sound the game reads
// dromly-data --list                 the names of the files OUTDIR gets, one a line
// dromly-data --list-start           the names of the files a run of the game reads
//                                    before the player does anything, one a line
// dromly-data --contact-sheet FILE   all pictures on one labelled PNG
// dromly-data --icons DIR            the application's hicolor icons
// dromly-data --previews DIR         mock boards of every background with every
//                                    pipe set, to look at the art in place

#include <cstdio>
#include <string>
#include <string_view>

#include <QFontDatabase>
#include <QGuiApplication>

#include "contact_sheet.h"
#include "data_files.h"
#include "game/data_files.h"
#include "icons.h"
#include "previews.h"

namespace {

int Usage() {
    std::fputs(
        "usage: dromly-data OUTDIR | --list | --list-start | --contact-sheet FILE | --icons DIR |"
        " --previews DIR\n",
        stderr);
    return 2;
}

int Failed(const QString& message) {
    std::fprintf(stderr, "dromly-data: %s\n", qPrintable(message));
    return 1;
}

template <typename Names>
int List(const Names& names) {
    for (const auto& name : names)
        std::printf("%.*s\n", static_cast<int>(name.size()), name.data());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// Without the IPA fonts the Japanese lettering would come out as boxes.
void WarnOfMissingFonts() {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : {"IPAPGothic", "IPAMincho"}) {
        if (!installed.contains(family)) {
            std::fprintf(stderr,
                         "dromly-data: font %s is not installed; its lettering will be wrong\n",
                         family);
        }
    }
}

int Run(const QStringList& args) {
    WarnOfMissingFonts();
    QString error;
    if (args.size() == 2 && !args[1].startsWith("--")) {
        return dromly::art::WriteDataFiles(args[1], error) ? 0 : Failed(error);
    }
    if (args.size() == 3 && args[1] == "--contact-sheet") {
        return dromly::art::ContactSheet().save(args[2], "PNG") ? 0
                                                                : Failed("cannot write " + args[2]);
    }
    if (args.size() == 3 && args[1] == "--icons") {
        return dromly::art::WriteIcons(args[2], error) ? 0 : Failed("cannot write " + error);
    }
    if (args.size() == 3 && args[1] == "--previews") {
        return dromly::art::WritePreviews(args[2], error) ? 0 : Failed("cannot write " + error);
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv) {
    // The lists need no drawing, so no fonts and no toolkit.
    if (argc == 2 && std::string_view(argv[1]) == "--list") return List(dromly::WrittenFileNames());
    if (argc == 2 && std::string_view(argv[1]) == "--list-start")
        return List(dromly::FilesReadAtStart());
    // The pictures need fonts but no screen: draw off-screen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    return Run(QGuiApplication::arguments());
}
