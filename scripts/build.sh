#!/usr/bin/env bash
# Configures and builds into ./build (Ninja, ccache when present). The
# compiler cache's settings come from CMake (cmake/navo_ccache.cmake), so a
# clone in any folder shares the cache with every other clone.
set -euo pipefail
cd "$(dirname "$0")/.."
# CMAKE_BUILD_TYPE (RelWithDebInfo), NAVO_BUILD_BENCH (ON) and NAVO_WERROR
# (OFF) may be set by the caller: the test command builds Release (the same
# optimisation, no debug information) without the benchmarks, which no test
# runs, and fails on a warning.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" \
    -DNAVO_BUILD_BENCH="${NAVO_BUILD_BENCH:-ON}" -DNAVO_WERROR="${NAVO_WERROR:-OFF}" >/dev/null
cmake --build build --parallel "$(nproc)"
