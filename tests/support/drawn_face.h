#pragma once
// The family a caption meant for one of the installed IPA fonts comes out
// in: the program's own face cut from it, where the build carries them
// (tools/faces), else the installed font itself.

#include <string>

namespace dromly::test {

inline std::string DrawnFace(const std::string& installed) {
#ifdef DROMLY_OWN_FACES
    if (installed == "IPAPGothic") return "Dromly P Gothic";
    if (installed == "IPAMincho") return "Dromly Mincho";
    if (installed == "IPAPMincho") return "Dromly P Mincho";
#endif
    return installed;
}

}  // namespace dromly::test
