// Linked into every test binary of a NAVO_SANITIZE build, so that CTest, the
// build's test discovery and a binary started by hand all run with the same
// settings. ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS and TSAN_OPTIONS in the
// environment still override them.

extern "C" {

#if defined(__SANITIZE_THREAD__)

// What system libraries do among their own threads is listed there; a race
// of ours is fixed, never listed.
const char* __tsan_default_options() {
    return "suppressions=" NAVO_TSAN_SUPPRESSIONS ":halt_on_error=1:second_deadlock_stack=1:report_signal_unsafe=0:die_after_fork=0";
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
