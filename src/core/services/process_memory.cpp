/*
 * Trims the glibc heap on request; elsewhere the call does nothing.
 */
#include "core/services/process_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ProcessMemory {

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace ProcessMemory
