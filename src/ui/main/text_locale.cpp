#include "text_locale.h"

#include <clocale>
#include <initializer_list>
#include <langinfo.h>
#include <strings.h>

namespace dromly {

void UseUtf8CharacterType() {
    const char* codeset = nl_langinfo(CODESET);
    if (codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0)) return;
    // C.UTF-8 comes with the C library itself on Debian; the others are the
    // spellings other systems use for it.
    for (const char* name : {"C.UTF-8", "C.utf8", "UTF-8"})
        if (std::setlocale(LC_CTYPE, name)) return;
}

}  // namespace dromly
