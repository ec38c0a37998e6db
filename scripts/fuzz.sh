#!/usr/bin/env bash
# Fuzzes every reader of outside bytes (tests/fuzz): builds the targets with
# clang and libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/ (only the readers and what they need, through ccache),
# then runs each for the given seconds (default 60), several at a time.
#   scripts/fuzz.sh [seconds per target] [-j parallel targets] [target ...]
# Each target starts from its seeds (tests/fuzz/corpus/<target>) and kept
# regressions (tests/fuzz/regressions/<target>); what it learns stays in
# build-fuzz/corpus/<target>. An input that crashes, hangs (-timeout=2) or
# goes over -rss_limit_mb=512 is written to build-fuzz/artifacts/<target>/
# and fails the run. Without clang or libFuzzer the run says so and skips.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=60
jobs=$(nproc)
(( jobs > 8 )) && jobs=8
(( jobs < 1 )) && jobs=1
targets=()
while (( $# )); do
  case "$1" in
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    *[!0-9]*) targets+=("$1"); shift ;;
    *) seconds="$1"; shift ;;
  esac
done

CLANG=$(command -v clang++-14 || command -v clang++ || true)
FUZZER_LIB=$(ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null | head -1)
if [[ -z "$CLANG" || -z "$FUZZER_LIB" ]]; then
  echo "fuzz: skipped: clang 14 or libFuzzer is not installed (apt-get install clang-14 libfuzzer-14-dev libclang-rt-14-dev)"
  exit 0
fi

mkdir -p build-fuzz
build_start=$(date +%s)
if ! CC="${CLANG%++*}${CLANG##*clang++}" CXX="$CLANG" \
     cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=None \
       -DNAVO_WERROR="${NAVO_WERROR:-OFF}" >build-fuzz/build.log 2>&1 ||
   ! cmake --build build-fuzz --parallel "${FUZZ_BUILD_JOBS:-$(nproc)}" >>build-fuzz/build.log 2>&1; then
  tail -40 build-fuzz/build.log
  echo "fuzz: FAILED: the fuzz targets do not build (build-fuzz/build.log)"
  exit 1
fi
echo "fuzz: targets built in $(( $(date +%s) - build_start )) s"

if (( ${#targets[@]} == 0 )); then
  for d in tests/fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi

# The readers' files go to a private folder in memory when there is one: the
# preferences and backup targets flush every file they write to the disk.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  TMPDIR=$(mktemp -d /dev/shm/navo-fuzz.XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
# Freed memory is held back for AddressSanitizer's checks; kept small, so that
# the memory limit measures what the reader holds.
export ASAN_OPTIONS="quarantine_size_mb=32"
mkdir -p build-fuzz/logs

run_target() {
  local t="$1"
  local work="build-fuzz/corpus/$t" art="build-fuzz/artifacts/$t/"
  mkdir -p "$work" "$art" "tests/fuzz/regressions/$t"
  ( cd build-fuzz/logs && "../bin/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=512 -timeout=2 \
      -print_final_stats=1 -artifact_prefix="../../$art" "../../$work" "../../tests/fuzz/corpus/$t" \
      "../../tests/fuzz/regressions/$t" ) >"build-fuzz/logs/$t.log" 2>&1
  echo $? >"build-fuzz/logs/$t.rc"
}

run_start=$(date +%s)
for t in "${targets[@]}"; do
  if [[ ! -x "build-fuzz/bin/fuzz_$t" ]]; then
    echo "fuzz: no target $t"
    exit 1
  fi
  while (( $(jobs -rp | wc -l) >= jobs )); do wait -n; done
  run_target "$t" &
done
wait

failed=0
for t in "${targets[@]}"; do
  log="build-fuzz/logs/$t.log"
  rc=$(cat "build-fuzz/logs/$t.rc" 2>/dev/null || echo 1)
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  echo "fuzz $t: executions ${runs:-0}, cov: ${cov:-0}"
  if [[ "$rc" == 0 ]]; then
    echo "fuzz $t: ${runs:-0} runs, no crash"
  else
    failed=1
    grep -E 'ERROR:|SUMMARY:|Test unit written|timeout after|out-of-memory' "$log" | head -8
    echo "fuzz $t: FAILED (log: $log; input: build-fuzz/artifacts/$t/; keep it in tests/fuzz/regressions/$t/)"
  fi
done
echo "fuzz: ${#targets[@]} targets, ${seconds} s each, $jobs at a time, in $(( $(date +%s) - run_start )) s"
exit $failed
