#pragma once

#include <cstddef>
#include <functional>

// Reads this process's own memory, for tests that show a secret is not left
// behind. A mapping is read in pieces of a few megabytes, never whole: a
// mapping may be far larger than what can be held at once.
namespace ProcessMemory {

enum class Mappings {
    HeapAndAnonymous,  // the heap and the writable mappings that back no file and bear no name
    Writable,          // every writable mapping: heap, anonymous memory, stacks, files' data
};

// Whether one piece holds what is sought.
using Holds = std::function<bool(const unsigned char* bytes, std::size_t size)>;

// How many of those mappings hold what is sought (counted once a mapping),
// -1 when this process's memory cannot be read. Each piece after a
// mapping's first one repeats the last soughtSize bytes of the one before,
// so a text of soughtSize bytes is seen whole in one piece; pieces start at
// even addresses, where a UTF-16 text starts. Under AddressSanitizer only
// the bytes the program may still read count (freed blocks wait in its
// quarantine untouched).
int mappingsHolding(Mappings which, std::size_t soughtSize, const Holds& holds);

}  // namespace ProcessMemory
