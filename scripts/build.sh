#!/usr/bin/env bash
# Configures and builds into ./build (Ninja, ccache when present). The
# compiler cache's settings come from CMake (cmake/navo_ccache.cmake), so a
# clone in any folder shares the cache with every other clone.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build --parallel "$(nproc)"
