#include "core/services/process_memory.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace ProcessMemory {

namespace {
constexpr std::size_t kKeptTop = std::size_t(256) * 1024 * 1024;
constexpr std::uintptr_t kHugePage = std::uintptr_t(2) * 1024 * 1024;
std::atomic<bool> keeping{false};
}  // namespace

void keepFreedMemoryForReuse() {
    [[maybe_unused]] static const bool applied = [] {
#if defined(__GLIBC__)
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, int(kKeptTop));
        keeping = true;
#endif
        return true;
    }();
}

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

HeapRoom::~HeapRoom() {
    if (m_helper.joinable()) m_helper.join();
}

HeapRoom prepareHeap(std::size_t bytes, std::size_t sure) {
    HeapRoom room;
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // Without the policy the block would be mapped apart and unmapped when
    // freed; beyond what the heap keeps it would be given back at once.
    if (!keeping || bytes < 2 * kHugePage || bytes > kKeptTop) return room;
    void* block = std::malloc(bytes);
    if (!block) return room;
    const std::uintptr_t start = (std::uintptr_t(block) + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (std::uintptr_t(block) + bytes) & ~(kHugePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    // Back to the heap, untouched: the records are carved from it.
    std::free(block);
#if defined(MADV_POPULATE_WRITE)
    const std::uintptr_t sureEnd = std::min(end, (std::uintptr_t(block) + std::min(sure, bytes)) & ~(kHugePage - 1));
    if (sureEnd > start)
        room.m_helper = std::thread([start, sureEnd] {
            madvise(reinterpret_cast<void*>(start), sureEnd - start, MADV_POPULATE_WRITE);
        });
#endif
#else
    (void)bytes;
    (void)sure;
#endif
    return room;
}

}  // namespace ProcessMemory
