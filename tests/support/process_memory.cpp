#include "support/process_memory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace ProcessMemory {

namespace {

constexpr std::size_t kPiece = std::size_t(4) << 20;

// AddressSanitizer's shadow, [first, second): its marks of which bytes may
// be read, never a byte of the program's own, and terabytes of pages that
// were never touched (read through, each would be made). Its mappings may
// reach a page beyond it. Empty without the sanitizer.
std::pair<std::uint64_t, std::uint64_t> sanitizerShadow() {
#if defined(__SANITIZE_ADDRESS__)
    std::size_t scale = 0, offset = 0;
    __asan_get_shadow_mapping(&scale, &offset);
    return {offset, (std::uint64_t(0x7fffffffffff) >> scale) + offset + 1};
#else
    return {0, 0};
#endif
}

bool isRead(Mappings which, const QByteArray& line, const QList<QByteArray>& f) {
    if (f.size() < 5 || !f.at(1).startsWith("rw")) return false;
    if (which == Mappings::HeapAndAnonymous) return f.size() < 6 || f.at(5).isEmpty() || f.at(5) == "[heap]";
    return !line.contains("[vvar]") && !line.contains("[vsyscall]");
}

// Under AddressSanitizer, blocks the program has freed wait in its
// quarantine, untouched, where a plain build would soon hand them out and
// overwrite them; they and the sanitizer's redzones are marked as not to be
// read. Their bytes are left out of the copy: what is sought counts only
// where the program may still read it.
void dropUnreadable(std::uint64_t at, unsigned char* bytes, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer marks memory in aligned granules of 8 bytes.
    constexpr std::uint64_t kGranule = 8;
    const std::uint64_t end = at + size;
    for (std::uint64_t g = at & ~(kGranule - 1); g < end; g += kGranule) {
        if (!__asan_address_is_poisoned(reinterpret_cast<const void*>(g))) continue;
        const std::uint64_t from = std::max(g, at), to = std::min(g + kGranule, end);
        std::fill(bytes + (from - at), bytes + (to - at), 0);
    }
#else
    (void)at;
    (void)bytes;
    (void)size;
#endif
}

}  // namespace

int mappingsHolding(Mappings which, std::size_t soughtSize, const Holds& holds) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    const int mem = ::open("/proc/self/mem", O_RDONLY);
    if (mem < 0) return -1;
    // Even, so that every piece starts where the one before did, give or take an even step.
    const std::size_t overlap = std::min(kPiece / 2, (soughtSize + 1) & ~std::size_t(1));
    std::vector<unsigned char> piece(kPiece);
    const std::pair<std::uint64_t, std::uint64_t> shadow = sanitizerShadow();
    int found = 0;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (!isRead(which, line, f)) continue;
        const QList<QByteArray> range = f.at(0).split('-');
        const std::uint64_t from = range.value(0).toULongLong(nullptr, 16);
        const std::uint64_t to = range.value(1).toULongLong(nullptr, 16);
        if (to <= from) continue;
        // The mapping's parts below and above the shadow.
        const std::pair<std::uint64_t, std::uint64_t> parts[] = {{from, std::min(to, shadow.first)},
                                                                 {std::max(from, shadow.second), to}};
        bool holding = false;
        for (const auto& [partFrom, partTo] : parts) {
            for (std::uint64_t at = partFrom; !holding && at < partTo;) {
                const std::size_t want = std::size_t(std::min<std::uint64_t>(kPiece, partTo - at));
                const ssize_t n = ::pread(mem, piece.data(), want, off_t(at));
                if (n <= 0) break;
                dropUnreadable(at, piece.data(), std::size_t(n));
                holding = holds(piece.data(), std::size_t(n));
                if (std::size_t(n) < want || at + std::uint64_t(n) >= partTo) break;
                at += std::uint64_t(n) - overlap;
            }
        }
        if (holding) {
            ++found;
            // Not to be found again here when its own mapping is read.
            std::fill(piece.begin(), piece.end(), 0);
        }
    }
    ::close(mem);
    std::fill(piece.begin(), piece.end(), 0);
    return found;
}

}  // namespace ProcessMemory
