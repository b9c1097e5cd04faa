#pragma once
// Counts heap allocations on the calling thread. The toolkit's containers
// take their memory straight from malloc, not through operator new, so the
// count is kept at malloc itself and sees both.

#include <cstdint>

namespace dromly::bench {

// Every malloc, calloc, realloc and aligned allocation this thread has made.
std::uint64_t AllocationsOnThisThread();

}  // namespace dromly::bench
