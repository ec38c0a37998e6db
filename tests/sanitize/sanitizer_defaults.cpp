// Linked into every test binary of a NAVO_SANITIZE build, so that CTest, the
// build's test discovery and a binary started by hand all run with the same
// settings. ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS and TSAN_OPTIONS in the
// environment still override them.

#if defined(__SANITIZE_THREAD__)
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>
#endif

extern "C" {

#if defined(__SANITIZE_THREAD__)

// What system libraries do among their own threads is listed there; a race
// of ours is fixed, never listed.
const char* __tsan_default_options() {
    return "suppressions=" NAVO_TSAN_SUPPRESSIONS ":halt_on_error=1:second_deadlock_stack=1:report_signal_unsafe=0:die_after_fork=0";
}

// The sanitizer's own clone, which keeps its books of a new process.
int __interceptor_clone(int (*fn)(void*), void* stack, int flags, void* arg, int* parentTid, void* tls,
                        pid_t* childTid);

// A program a test starts (sqlite3, a paper's reader, the program killed in
// the middle of a write) is started by Qt in the vfork way: the child runs in
// the test's own memory until it loads the program. The sanitizer's clone
// then keeps the child's books in the parent's memory too, and leaves the
// main thread ignoring its own locks: from there on whatever it hands to
// another thread under a lock is reported as a race (or, when it already ran
// threads, nothing more is watched at all). The sanitizer turns a vfork into
// a fork for that reason; the same here: such a child gets a copy of the
// memory of its own. Qt still waits for it to load the program, and hears of
// a failure through its pipe, as before.
int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...) noexcept {
    va_list more;
    va_start(more, arg);
    int* parentTid = va_arg(more, int*);
    void* tls = va_arg(more, void*);
    pid_t* childTid = va_arg(more, pid_t*);
    va_end(more);
    if ((flags & CLONE_VM) && (flags & CLONE_VFORK) && !(flags & CLONE_THREAD)) flags &= ~CLONE_VM;
    return __interceptor_clone(fn, stack, flags, arg, parentTid, tls, childTid);
}

#else

const char* __asan_default_options() {
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

// What system libraries keep until the process ends is listed there; a leak
// of ours is fixed, never listed. Thread-local blocks are not searched for
// pointers (use_tls=0): this compiler's leak checker crashes walking those
// of libraries loaded after the start ("Tracer caught signal 11", the print
// module's); what system libraries reach only from there is listed too.
const char* __lsan_default_options() {
    return "suppressions=" NAVO_LSAN_SUPPRESSIONS ":print_suppressions=0:use_tls=0";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

#endif

}
