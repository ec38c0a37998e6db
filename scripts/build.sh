#!/usr/bin/env bash
# Configures and builds (Ninja, ccache when present). The compiler cache's
# settings come from CMake (cmake/navo_ccache.cmake), so a clone in any folder
# shares the cache with every other clone.
set -euo pipefail
cd "$(dirname "$0")/.."
# CMAKE_BUILD_TYPE (RelWithDebInfo), NAVO_BUILD_BENCH (ON), NAVO_WERROR (OFF)
# and NAVO_BUILD_DIR (build-dev) may be set by the caller. The test command
# builds Release (the same optimisation, no debug information) with the
# benchmarks compiled (none run) into build/, and fails on a warning: each
# configuration keeps a folder of its own, so running one command after the
# other rebuilds only what changed.
# Targets named as arguments are built alone (with what they need); none
# builds every target configured.
#   scripts/build.sh [TARGET...]
dir="${NAVO_BUILD_DIR:-build-dev}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" \
    -DNAVO_BUILD_BENCH="${NAVO_BUILD_BENCH:-ON}" -DNAVO_WERROR="${NAVO_WERROR:-OFF}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
