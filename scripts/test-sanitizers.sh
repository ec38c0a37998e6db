#!/usr/bin/env bash
# Runs the tests under the sanitizers, each mode in a build folder of its own:
#   address (default): AddressSanitizer and UndefinedBehaviorSanitizer, the
#     whole suite, in ./build-sanitize;
#   thread: ThreadSanitizer, only the test programs that drive the program's
#     own threads (report workers, the durable file's flusher, backups, the
#     database file check, printing), in ./build-tsan.
# Any report fails its test; what system libraries keep for the process's
# life (or do among their own threads) is listed, with a reason, in
# tests/sanitize/lsan.supp (tsan.supp). Under ThreadSanitizer a program a
# test starts is forked with memory of its own, not in Qt's vfork way, which
# would blind the sanitizer to the main thread's locks
# (tests/sanitize/sanitizer_defaults.cpp). The sanitizers make the suite several
# times slower, hence the longer per-test limit. To keep the folders small,
# objects carry line tables only (-O1 -g1: reports still name file and line),
# the libraries are linked shared (a test program linking them whole would be
# some 450 MB) and the benchmarks are left out; the objects skip the compiler
# cache, whose room the plain build's objects need. Remove the folder when done.
#   JOBS=6 bash scripts/test-sanitizers.sh [address|thread] [extra ctest arguments, e.g. -R Employees]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
mode=address
case "${1:-}" in
  address|thread) mode="$1"; shift ;;
esac

# The test programs whose code starts threads of its own.
thread_targets=(test_report_docs test_financial_report_docs test_advanced_reports test_financial_reports
                test_backup test_einvoice test_online_pos test_settings test_cashier_closure test_depreciation
                test_employees test_print)

if [[ "$mode" == thread ]]; then
  dir=build-tsan
  targets=("${thread_targets[@]}")
else
  dir=build-sanitize
  targets=()
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DNAVO_SANITIZE="$mode" -DNAVO_CCACHE=OFF -DNAVO_SHARED_LIBS=ON -DNAVO_BUILD_BENCH=OFF >/dev/null
export QT_QPA_PLATFORM=offscreen
if [[ ${#targets[@]} -eq 0 ]]; then
  cmake --build "$dir" --parallel "$jobs"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 600 "$@"
else
  cmake --build "$dir" --parallel "$jobs" --target "${targets[@]}" navo_kill_child
  # The programs not built here stand in CTest as *_NOT_BUILT (the window
  # tests on a real display run test_window_clicks, not built here either).
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 600 -E '_NOT_BUILT$|^window_clicks_on_xvfb$' "$@"
fi
