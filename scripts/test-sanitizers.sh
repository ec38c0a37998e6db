#!/usr/bin/env bash
# Builds into ./build-sanitize with AddressSanitizer and UndefinedBehaviorSanitizer
# (NAVO_SANITIZE) and runs every test headless there. Any report fails its test;
# what system libraries keep for the process's life is listed, with a reason,
# in tests/sanitize/lsan.supp. The sanitizers make the suite several times
# slower, hence the longer per-test limit. The instrumented build takes about
# 30 GB of disk; remove build-sanitize when done.
#   JOBS=8 bash scripts/test-sanitizers.sh [extra ctest arguments, e.g. -R Employees]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAVO_SANITIZE=ON >/dev/null
cmake --build build-sanitize --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" --timeout 600 "$@"
