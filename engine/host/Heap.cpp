/*
 * Sets glibc's malloc to hold freed blocks for reuse until malloc_trim hands them back; without
 * glibc both functions do nothing.
 */
#include "host/Heap.h"

#include <malloc.h>

#include <climits>

namespace lw {

#ifdef __GLIBC__

void keepFreedMemory() {
    constexpr int kLargestKeptBytes = 32 << 20;  // the most that it allows
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBytes);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
}

void returnFreedMemory() {
    malloc_trim(0);
}

#else

void keepFreedMemory() {}
void returnFreedMemory() {}

#endif

}  // namespace lw
