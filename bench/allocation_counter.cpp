// The C library's allocator, replaced by thin counting wrappers around its
// own entry points, as glibc allows a program to do.
#include "allocation_counter.h"

#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* pointer);
}

namespace {
// Static TLS in the executable: reading it never allocates, even in a new thread.
thread_local std::uint64_t tAllocations = 0;
}  // namespace

namespace dromly::bench {
std::uint64_t AllocationsOnThisThread() {
    return tAllocations;
}
}  // namespace dromly::bench

extern "C" {

void* malloc(std::size_t size) {
    ++tAllocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++tAllocations;
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) {
    ++tAllocations;
    return __libc_realloc(pointer, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    ++tAllocations;
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* pointer = memalign(alignment, size);
    if (!pointer && size != 0) return ENOMEM;
    *result = pointer;
    return 0;
}

void* valloc(std::size_t size) {
    ++tAllocations;
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) {
    ++tAllocations;
    return __libc_pvalloc(size);
}

void free(void* pointer) {
    __libc_free(pointer);
}

}  // extern "C"
