#pragma once

// How the process's heap treats the memory of long lists. Long lists (a
// whole catalogue, a register) are read into tens of megabytes of records
// that stay in the heap's free lists after the page that read them is gone.
namespace ProcessMemory {

// Gives the heap's free pages back to the system, wherever they lie (the
// kept top and the holes between live blocks). Called once a left route's
// page and controllers are deleted: what a page loaded is then no longer
// resident, so the tenth visit of a list costs the memory the first did, and
// a shop that opened its catalogue once does not carry it for the day. The
// next read pays for fresh pages again, which is what leaving asks for.
void giveBackFreedMemory();

}  // namespace ProcessMemory
