/*
 * Holds the one current language and applies it in two ways: picture names are worked out from it
 * at each call, while texts change through a translator put into or taken out of the application.
 * Judging the desktop's language changes nothing until UseLanguage is called.
 */
#include "player_language.h"

#include <atomic>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "game/data_files.h"

namespace dromly {
namespace {

// Read by the start-up thread's picture names too.
std::atomic<Language> current{Language::Japanese};

// The compiled English translation, carried in the program.
const QString kEnglishTranslation = QStringLiteral(":/translations/dromly_en.qm");

QTranslator* InstalledTranslator() {
    static QTranslator* translator = nullptr;
    // Before the application exists this stays null, and a later call tries again; once made, the
    // translator belongs to the application.
    if (!translator && QCoreApplication::instance())
        translator = new QTranslator(QCoreApplication::instance());
    return translator;
}

}  // namespace

Language LanguageForDesktop(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty()) return Language::Japanese;
    const QString first = uiLanguages.front();
    // Caught before QLocale, which would give the C locale's language, not Japanese, and so choose
    // English.
    if (first.isEmpty() || first == u"C" || first == u"POSIX") return Language::Japanese;
    return QLocale(first).language() == QLocale::Japanese ? Language::Japanese : Language::English;
}

Language DesktopLanguage() {
    return LanguageForDesktop(QLocale::system().uiLanguages());
}

Language CurrentLanguage() {
    return current.load();
}

bool UseLanguage(Language language) {
    current.store(language);
    QTranslator* translator = InstalledTranslator();
    if (!translator) return true;  // no texts yet: only the file names follow
    // Taken out first even for English, so a repeated call never installs it twice.
    QCoreApplication::removeTranslator(translator);
    if (language == Language::Japanese) return true;
    return translator->load(kEnglishTranslation) && QCoreApplication::installTranslator(translator);
}

QString PictureFileInLanguage(const QString& file) {
    if (CurrentLanguage() != Language::English) return file;
    const std::string name = file.toStdString();
    return HasEnglishVersion(name) ? QString::fromStdString(EnglishName(name)) : file;
}

}  // namespace dromly
