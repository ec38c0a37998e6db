#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The text house rules before the long build: they read the sources only,
# with the python3 that install-deps brings. The rules the build holds read
# what it built and run with the tests (CTest's house_rules_read_from_build,
# scripts/check-house.sh --built-only build).
bash scripts/check-house.sh
# No debug information: less to compile on a fresh machine. The benchmarks
# are compiled too (not run), so that one that no longer compiles fails
# here, not on the next developer's run command. A warning fails the build.
NAVO_BUILD_DIR=build CMAKE_BUILD_TYPE=Release NAVO_BUILD_BENCH=ON NAVO_WERROR=ON bash scripts/build.sh
# Every reader of outside bytes fuzzed for 15 s a target (skipped without
# clang); a crash fails the run once the tests have run too.
fuzz_status=0
NAVO_WERROR=ON bash scripts/fuzz.sh 15 || fuzz_status=$?
export QT_QPA_PLATFORM=offscreen
# Half as many tests again as cores: a test spends about a third of its time
# waiting (for its server's reply, a file's flush, the next event), which a
# core would otherwise spend idle. NAVO_TEST_JOBS sets the number instead.
cores=$(nproc)
ctest --test-dir build --output-on-failure --parallel "${NAVO_TEST_JOBS:-$(( cores + (cores + 1) / 2 ))}" --timeout 300
exit "$fuzz_status"
