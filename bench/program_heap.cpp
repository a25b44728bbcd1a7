// The benchmarks run with the heap set up as the program's main sets it.
#include "util/heap.h"

namespace {

[[maybe_unused]] const bool kHeapAsInTheProgram = [] {
    util::keep_freed_memory_for_reuse();
    return true;
}();

}  // namespace
