// The libFuzzer entry of one fuzz target, built by tests/fuzz/CMakeLists.txt
// (scripts/fuzz.sh) once per target with NAVO_FUZZ_READER_HEADER naming the
// target's reader header and NAVO_FUZZ_READER its call. The normal build
// leaves this file out: test_fuzz replays the same calls (fuzz_regressions_test.cpp).
#include NAVO_FUZZ_READER_HEADER

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Readers run timers and sockets on the thread's event loop, and modules
    // are looked for beside the program.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NAVO_FUZZ_READER(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
