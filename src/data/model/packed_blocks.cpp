#include "data/model/packed_blocks.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace PackedBlocks {

// A block a few bytes short of a huge page still takes one: anything over
// half of one is given whole pages.
void* allocate(std::size_t bytes) {
#ifdef __linux__
    if (bytes > kBytes / 2) {
        const std::size_t whole = (bytes + kBytes - 1) / kBytes * kBytes;
        void* block = std::aligned_alloc(kBytes, whole);
        if (!block) throw std::bad_alloc();
        madvise(block, whole, MADV_HUGEPAGE);
        return block;
    }
#endif
    return ::operator new(bytes);
}

void release(void* block, std::size_t bytes) {
#ifdef __linux__
    if (bytes > kBytes / 2) {
        std::free(block);
        return;
    }
#endif
    ::operator delete(block);
}

}  // namespace PackedBlocks
