#pragma once

#include <QFont>
#include <QString>

namespace dromly {

// Maps the font names the windows ask for onto installed Japanese fonts, so
// that every caption renders in one font instead of falling back per glyph.
// Call once, after the application object exists.
void InstallJapaneseFontSubstitutes();

// A font of one of those names at a height in pixels, naming the installed
// fonts it stands for first and itself last. The lettering is the name's
// own, substituted as above; naming the installed font first spares the
// toolkit the failed lookup of a name no font has and the search through
// every installed font that follows it, a few milliseconds at start-up.
QFont JapaneseFont(const QString& name, int pixels, bool bold = false);

}  // namespace dromly
