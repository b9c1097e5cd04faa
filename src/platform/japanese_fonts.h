#pragma once

#include <QFont>
#include <QString>

namespace dromly {

// Maps the font names the windows ask for onto Japanese faces, so that every
// caption renders in one face instead of falling back per glyph: first the
// program's own faces, cut at build time from the installed IPA fonts to the
// characters the game writes (tools/faces), then the installed fonts
// themselves, which also draw any character the own faces lack. An own face
// that cannot be used is said in one line on standard error, and the
// installed font draws in its place. Call once, after the application
// object exists.
void InstallJapaneseFontSubstitutes();

// A font of one of those names at a height in pixels, naming the faces it
// stands for first (as above) and itself last. The lettering is the
// installed face's; naming the faces first spares the toolkit the failed
// lookup of a name no font has and the search through every installed font
// that follows it, a few milliseconds at start-up.
QFont JapaneseFont(const QString& name, int pixels, bool bold = false);

// Where the program holds its own faces.
inline const QString kOwnFacesFolder = QStringLiteral(":/faces");

// Puts the own faces read from `folder` first, from every font made from
// then on; with an empty folder the installed fonts draw alone, as in a
// build without own faces (the lettering tests draw each text both ways).
// A face the build makes that cannot be used there leaves the installed
// font in its place: the one line returned names each such file and why,
// empty when there is none.
QString UseOwnFaces(const QString& folder);
// The family of the own face that stands for `name`, empty if none does.
QString OwnFaceFamily(const QString& name);

}  // namespace dromly
