#pragma once
// The C library's character type, which the X titles are written through.

namespace dromly {

// Under X the toolkit writes each window's WM_NAME through the C library's
// character type. Started without a UTF-8 locale (no LANG, C, POSIX, or one
// that is not installed) that is plain 8-bit text, and the Japanese title
// arrives as its UTF-8 bytes read one by one as Latin-1. The toolkit's
// strings are UTF-8 whatever the locale, so the character type is made
// UTF-8 too (the language, numbers and the rest stay as they were). Call it
// after the application object exists: its construction reads the
// environment's locale afresh.
void UseUtf8CharacterType();

}  // namespace dromly
