#pragma once

namespace util {

// Keeps memory the program frees for its next use instead of handing it back
// to the kernel at once. Every redraw of an open report rebuilds texts of
// hundreds of kilobytes; by default each free of such a block gives it back
// and the next redraw faults it in again page by page, which costs more than
// building the texts. Call once, before any other thread starts.
void keep_freed_memory_for_reuse();

}  // namespace util
