#include "support/process_memory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace ProcessMemory {

namespace {

constexpr std::size_t kPiece = std::size_t(4) << 20;

// AddressSanitizer's shadow: its marks of which bytes may be read, never a
// byte of the program's own, and terabytes of pages that were never
// touched (read through, each would be made).
bool isSanitizerShadow(std::uint64_t from, std::uint64_t to) {
#if defined(__SANITIZE_ADDRESS__)
    std::size_t scale = 0, offset = 0;
    __asan_get_shadow_mapping(&scale, &offset);
    const std::uint64_t shadowEnd = (std::uint64_t(0x7fffffffffff) >> scale) + offset + 1;
    return from >= offset && to <= shadowEnd;
#else
    (void)from;
    (void)to;
    return false;
#endif
}

bool isRead(Mappings which, const QByteArray& line, const QList<QByteArray>& f) {
    if (f.size() < 5 || !f.at(1).startsWith("rw")) return false;
    if (which == Mappings::HeapAndAnonymous) return f.size() < 6 || f.at(5).isEmpty() || f.at(5) == "[heap]";
    return !line.contains("[vvar]") && !line.contains("[vsyscall]");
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
    int found = 0;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (!isRead(which, line, f)) continue;
        const QList<QByteArray> range = f.at(0).split('-');
        const std::uint64_t from = range.value(0).toULongLong(nullptr, 16);
        const std::uint64_t to = range.value(1).toULongLong(nullptr, 16);
        if (to <= from || isSanitizerShadow(from, to)) continue;
        for (std::uint64_t at = from; at < to;) {
            const std::size_t want = std::size_t(std::min<std::uint64_t>(kPiece, to - at));
            const ssize_t n = ::pread(mem, piece.data(), want, off_t(at));
            if (n <= 0) break;
            if (holds(piece.data(), std::size_t(n))) {
                ++found;
                // Not to be found again here when its own mapping is read.
                std::fill(piece.begin(), piece.end(), 0);
                break;
            }
            if (std::size_t(n) < want || at + std::uint64_t(n) >= to) break;
            at += std::uint64_t(n) - overlap;
        }
    }
    ::close(mem);
    std::fill(piece.begin(), piece.end(), 0);
    return found;
}

}  // namespace ProcessMemory
