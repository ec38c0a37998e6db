#pragma once

#include <cstddef>

// How the process's heap treats the memory of long lists. Long lists (a
// whole catalogue, a register) are read into tens of megabytes of records.
// Fresh memory is what such a read costs most: on a virtual machine the
// first touch of a 4 KiB page costs tens of microseconds, so a catalogue of
// a hundred thousand items paid more for its pages than for SQLite and the
// records together.
namespace ProcessMemory {

// The program's policy, set once by Startup::run (and by a benchmark that
// measures as the program runs): freed heap memory is kept for the next read
// instead of going back to the system. Large blocks come from the heap (no
// mmap, whose blocks are unmapped when freed and faulted in anew by the next
// read) and up to 256 MiB of free heap top is kept. It applies to the whole
// process: the price is up to that much memory held after a long list is
// closed. Allocation never fails for it (glibc maps memory when the heap
// cannot grow, and threads' arenas are unchanged). Later calls do nothing;
// glibc only.
void keepFreedMemoryForReuse();

// Makes room at the heap's top for about `bytes` that a reader is about to
// fill, marked for transparent huge pages: its first touches then map 2 MiB
// at a time instead of 4 KiB. Nothing is touched here, so an estimate on
// the high side costs only address space. Does nothing without the policy
// above, below 4 MiB, above what the heap keeps, or where the system cannot
// do it.
void prepareHeap(std::size_t bytes);

}  // namespace ProcessMemory
