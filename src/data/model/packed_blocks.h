#pragma once

#include <cstddef>
#include <vector>

// Memory for packed row stores (CashMovementRows, LedgerLines): blocks of
// kBytes or more come on whole huge pages where the system offers them, so
// filling hundreds of thousands of rows does not fault every 4 KiB.
namespace PackedBlocks {

inline constexpr std::size_t kBytes = std::size_t(2) << 20;
void* allocate(std::size_t bytes);
// bytes: as given to allocate.
void release(void* block, std::size_t bytes);

// A std::vector's allocator taking its memory from allocate.
template <typename T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <typename U>
    Allocator(const Allocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(PackedBlocks::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { release(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const Allocator<U>&) const { return true; }
};
template <typename T>
using Block = std::vector<T, Allocator<T>>;

}  // namespace PackedBlocks
