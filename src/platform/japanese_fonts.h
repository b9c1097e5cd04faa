#pragma once

namespace dromly {

// Maps the font names the windows ask for onto installed Japanese fonts, so
// that every caption renders in one font instead of falling back per glyph.
// Call once, after the application object exists.
void InstallJapaneseFontSubstitutes();

}  // namespace dromly
