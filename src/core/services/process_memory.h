#pragma once

#include <cstddef>
#include <thread>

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

// Gives the heap's free pages back to the system, wherever they lie (the
// kept top and the holes between live blocks). Called once a left route's
// page and controllers are deleted: what a page loaded is then no longer
// resident, so the tenth visit of a list costs the memory the first did, and
// a shop that opened its catalogue once does not carry it for the day. The
// next read pays for fresh pages again, which is what leaving asks for.
void giveBackFreedMemory();

// Room made at the heap's top for a reader (prepareHeap). While it lives a
// helper thread faults in the part the reader is sure to fill, so that the
// faults run beside the reader's queries instead of inside its loops; its
// end waits for the helper.
class HeapRoom {
public:
    HeapRoom() = default;
    HeapRoom(HeapRoom&&) = default;
    HeapRoom& operator=(HeapRoom&&) = delete;
    HeapRoom(const HeapRoom&) = delete;
    HeapRoom& operator=(const HeapRoom&) = delete;
    ~HeapRoom();

private:
    friend HeapRoom prepareHeap(std::size_t, std::size_t);
    std::thread m_helper;
};

// Makes room at the heap's top for about `bytes` that a reader is about to
// fill, marked for transparent huge pages: its first touches then map 2 MiB
// at a time instead of 4 KiB. Of it, the first `sure` bytes (what the reader
// fills whatever the rows hold) are faulted in by the room's helper thread;
// the rest is only marked, so an estimate on the high side costs only
// address space. Does nothing without the policy above, below 4 MiB, above
// what the heap keeps, or where the system cannot do it. Faulting pages in
// never changes what they hold, so the reader may fill them meanwhile.
// Keep the room until the reader is done when `sure` is not 0.
HeapRoom prepareHeap(std::size_t bytes, std::size_t sure = 0);

}  // namespace ProcessMemory
