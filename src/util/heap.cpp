#include "util/heap.h"

#include <malloc.h>

namespace util {
namespace {

// Blocks below this come from the heap, whose freed memory is reused, not
// from a mapping of their own that is unmapped when freed.
constexpr int kOwnMappingFrom = 32 * 1024 * 1024;
// Free memory at the top of the heap beyond this goes back to the kernel.
constexpr int kGiveBackAbove = 64 * 1024 * 1024;

}  // namespace

void keep_freed_memory_for_reuse() {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kGiveBackAbove);
}

}  // namespace util
