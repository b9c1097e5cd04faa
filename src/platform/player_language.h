#pragma once
// The language the game speaks: Japanese, its own, or English. The texts are
// written in Japanese; English comes from the translation the program
// carries (translations/dromly_en.ts, compiled at build time). The pictures
// whose words are Japanese have English versions beside them, which are read
// instead while the game speaks English.

#include <QString>
#include <QStringList>

namespace dromly {

enum class Language { Japanese, English };

// The language for a desktop whose preferred languages are `uiLanguages`
// (QLocale::uiLanguages(), most wanted first): Japanese for a Japanese
// first choice, for the C and POSIX locales and for none at all; English
// for any other.
Language LanguageForDesktop(const QStringList& uiLanguages);
// The same for this desktop (LANGUAGE, LC_ALL, LC_MESSAGES and LANG).
Language DesktopLanguage();

// The language the game speaks now, Japanese until told otherwise.
Language CurrentLanguage();
// Speaks `language` from now on: the file names and, once the application
// object exists, the texts (the windows built from then on are written in
// it). The translation is put in or taken out of the application. Returns
// false if the English translation could not be loaded (the texts then
// stay Japanese; the pictures follow `language` all the same).
bool UseLanguage(Language language);

// The file the game reads for the picture `file`: in English, the English
// version where the picture has one (game/data_files.h), else `file`.
QString PictureFileInLanguage(const QString& file);

}  // namespace dromly
