// The names of the files dromly-data writes, one a line, from the rules'
// code alone: the build runs it while it is configured, before any of the
// toolkit's code exists.

#include <cstdio>

#include "game/data_files.h"

int main() {
    for (const std::string& name : dromly::WrittenFileNames()) std::puts(name.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
