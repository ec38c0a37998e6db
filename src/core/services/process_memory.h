#pragma once

#include <cstddef>

// How the process's heap treats large blocks. Long lists (a whole catalogue,
// a register) are read again and again, each into tens of megabytes of
// records. By default glibc serves such blocks with mmap and gives them back
// to the system when freed, so every read faults all its pages in anew, one
// page at a time: that, not SQLite nor the records, was most of a catalogue
// load (a page fault costs tens of microseconds on a virtual machine).
namespace ProcessMemory {

// Large blocks come from the heap (no mmap) and up to 256 MiB of freed heap
// top is kept, so the next read reuses the pages. Called once at start-up and
// by the long-list readers (so tools and benchmarks behave as the program
// does); later calls do nothing.
void keepFreedMemoryForReuse();

// Makes sure the heap holds about `bytes` of memory whose pages are already
// mapped, faulted in as one operation (MADV_POPULATE_WRITE) rather than page
// by page as a list is filled. A reader calls it with what it is about to
// build. Does nothing where the system cannot do it.
void prepareHeap(std::size_t bytes);

}  // namespace ProcessMemory
