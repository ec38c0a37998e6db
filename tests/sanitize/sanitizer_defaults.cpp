// Linked into every test binary of a NAVO_SANITIZE build, so that CTest, the
// build's test discovery and a binary started by hand all run with the same
// settings. ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS in the environment
// still override them.

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

// What system libraries keep until the process ends is listed there; a leak
// of ours is fixed, never listed.
const char* __lsan_default_options() { return "suppressions=" NAVO_LSAN_SUPPRESSIONS ":print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}
