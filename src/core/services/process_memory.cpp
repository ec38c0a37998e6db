#include "core/services/process_memory.h"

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

void prepareHeap(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // Without the policy the block would be mapped apart and unmapped when
    // freed; beyond what the heap keeps it would be given back at once.
    if (!keeping || bytes < 2 * kHugePage || bytes > kKeptTop) return;
    void* block = std::malloc(bytes);
    if (!block) return;
    const std::uintptr_t start = (std::uintptr_t(block) + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (std::uintptr_t(block) + bytes) & ~(kHugePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    // Back to the heap, untouched: the records are carved from it.
    std::free(block);
#else
    (void)bytes;
#endif
}

}  // namespace ProcessMemory
