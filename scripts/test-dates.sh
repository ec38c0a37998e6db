#!/usr/bin/env bash
# Runs the whole suite of an existing build folder once for each instant
# given, with the program's clock moved there (each test program starts at
# the instant and its clock runs on), in the Riyadh time zone and in UTC, and
# prints CTest's summary line for each run:
#   scripts/test-dates.sh [--build DIR] [--zones "Asia/Riyadh UTC"] INSTANT...
# An instant is local time "yyyy-MM-dd HH:mm:ss", e.g. "2028-02-29 12:00:00".
# Without instants it runs the ones a year's turn and a leap day need. The
# build folder defaults to the test command's (build/). Exits non-zero when
# any run failed.
set -uo pipefail
cd "$(dirname "$0")/.."
dir=build
zones="Asia/Riyadh UTC"
instants=()
while (( $# )); do
  case "$1" in
    --build) dir="$2"; shift 2 ;;
    --build=*) dir="${1#--build=}"; shift ;;
    --zones) zones="$2"; shift 2 ;;
    --zones=*) zones="${1#--zones=}"; shift ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) instants+=("$1"); shift ;;
  esac
done
(( ${#instants[@]} )) || instants=("2027-01-01 00:00:05" "2027-12-31 23:58:30" "2028-02-29 12:00:00" "2030-06-15 09:00:00")
[ -f "$dir/CTestTestfile.cmake" ] || { echo "test-dates: $dir is not a build folder (run bash scripts/test.sh first)" >&2; exit 2; }
for i in "${instants[@]}"; do
  date -d "$i" >/dev/null 2>&1 || { echo "test-dates: \"$i\" is not an instant" >&2; exit 2; }
done

export QT_QPA_PLATFORM=offscreen
cores=$(nproc)
jobs="${NAVO_TEST_JOBS:-$(( cores + (cores + 1) / 2 ))}"
status=0
for zone in $zones; do
  for instant in "${instants[@]}"; do
    log=$(mktemp "${TMPDIR:-/tmp}/navo-test-dates.XXXXXX")
    TZ="$zone" NAVO_TEST_NOW="$instant" ctest --test-dir "$dir" --parallel "$jobs" --timeout 300 --output-on-failure >"$log" 2>&1
    rc=$?
    summary=$(grep -E '^[0-9]+% tests passed' "$log" | tail -1)
    echo "$zone $instant: ${summary:-no summary (ctest exit $rc)}"
    if (( rc != 0 )); then
      status=1
      sed -n '/^The following tests FAILED:/,/^Errors while running CTest/p' "$log" | sed '1d;$d'
      # Each failed test's own output, as CTest printed it after its line.
      awk '/Test +#[0-9]+: .*(\*\*\*|Not Run)/ { show = 1; print; next }
           /^ *[0-9]+\/[0-9]+ Test +#|^ *Start +[0-9]+:|^[0-9]+% tests passed/ { show = 0 }
           show { print "    " $0 }' "$log"
      echo "  (whole log: $log)"
    else
      rm -f "$log"
    fi
  done
done
exit "$status"
