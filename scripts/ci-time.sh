#!/usr/bin/env bash
# Times the README's test command (scripts/test.sh) as CI meets it: a fresh
# clone of this checkout's committed HEAD in a temporary folder, an empty
# compiler cache of its own (a private CCACHE_DIR), the packages already
# installed, pinned to a few cores (two by default).
#   scripts/ci-time.sh [--cores LIST] [--ref REV] [--keep]
# --cores (or CI_TIME_CORES): the cores given to taskset, default 0,1.
# --ref: the commit to clone instead of HEAD (to time an older state).
# --keep: leave the clone, its log and its cache behind.
# Prints each phase's minutes (house check, install, configure, build, fuzz
# build, fuzz run, tests) and "ci minutes on N cores: X". The phases are read
# from the shell's trace of the test command (kept apart from its output), so
# the test command needs no markers of its own and an old commit can be timed
# the same way.
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

cores="${CI_TIME_CORES:-0,1}"
ref=HEAD
keep=0
while (( $# )); do
  case "$1" in
    --cores) cores="$2"; shift 2 ;;
    --cores=*) cores="${1#--cores=}"; shift ;;
    --ref) ref="$2"; shift 2 ;;
    --ref=*) ref="${1#--ref=}"; shift ;;
    --keep) keep=1; shift ;;
    *) echo "ci-time: unknown argument $1" >&2; exit 2 ;;
  esac
done
command -v taskset >/dev/null || { echo "ci-time: taskset is missing (util-linux)" >&2; exit 2; }

rev=$(git -C "$here" rev-parse --verify "$ref^{commit}") || exit 2
work=$(mktemp -d "${TMPDIR:-/tmp}/navo-ci-time.XXXXXX")
(( keep )) || trap 'rm -rf "$work"' EXIT
git clone -q --no-checkout "$(git -C "$here" rev-parse --path-format=absolute --git-common-dir)" "$work/navo"
git -C "$work/navo" checkout -q --detach "$rev"
mkdir -p "$work/ccache"
export CCACHE_DIR="$work/ccache"
ncores=$(taskset -c "$cores" nproc)
echo "ci-time: $(git -C "$work/navo" log -1 --format='%h %s' | cut -c1-100)"
echo "ci-time: clone in $work/navo, cores $cores ($ncores), empty cache in $CCACHE_DIR"

# Every command the test command's scripts run, stamped as it starts: each
# bash they start reads BASH_ENV, which turns the trace on into a file of its
# own (set there, since bash takes no PS4 from the environment as root).
log="$work/test.log"
trace="$work/trace.log"
cat >"$work/trace.env" <<'ENV'
PS4='+${EPOCHREALTIME} '
BASH_XTRACEFD=7
set -x
ENV
exec 3>&1 7>"$trace"
start=$EPOCHREALTIME
TIMEFORMAT='%R %U %S'
times_out=$( { time (cd "$work/navo" && BASH_ENV="$work/trace.env" taskset -c "$cores" bash scripts/test.sh 2>&1 |
    tee "$log" >&3; exit "${PIPESTATUS[0]}") ; } 2>&1 )
status=$?
end=$EPOCHREALTIME
exec 7>&-

read -r real user sys <<<"$times_out"
# The first trace line of each phase; a phase the test command lacks is 0.
awk -v start="$start" -v end="$end" -v ncores="$ncores" -v real="$real" -v user="$user" -v sys="$sys" -v status="$status" '
  function mark(name, t) { if (!(name in at)) { at[name] = t; order[++n] = name } }
  {
    if ($0 !~ /^\++[0-9]+\.[0-9]+ /) next
    t = $0; sub(/^\++/, "", t); sub(/ .*/, "", t); sub(/^\++[^ ]* /, "")
    if ($0 ~ /check-house\.sh/) mark("house check", t)
    else if ($0 ~ /install-deps\.sh/) mark("install", t)
    else if ($0 ~ /cmake -S \. /) mark("configure", t)
    else if ($0 ~ /cmake --build / && $0 !~ /build-fuzz/ && ("configure" in at)) mark("build", t)
    else if ($0 ~ /cmake -S tests\/fuzz/) mark("fuzz build", t)
    else if ($0 ~ /run_target /) mark("fuzz run", t)
    else if ($0 ~ /^ctest /) mark("tests", t)
  }
  END {
    split("house check,install,configure,build,fuzz build,fuzz run,tests", names, ",")
    mark("house check", start)
    for (i = 1; i <= 7; i++) {
      nm = names[i]; s = (nm in at) ? at[nm] : 0; e = end
      if (s) for (j = i + 1; j <= 7; j++) if ((names[j] in at) && at[names[j]] >= s) { e = at[names[j]]; break }
      printf "  %-12s %6.1f min %6.0f s\n", nm, s ? (e - s) / 60 : 0, s ? e - s : 0
    }
    printf "  cpu: %.1f min (user %.1f, system %.1f); exit status %d\n", (user + sys) / 60, user / 60, sys / 60, status
    printf "ci minutes on %d cores: %.1f\n", ncores, (end - start) / 60
  }' "$trace"
(( keep )) && echo "ci-time: kept $work (test.log, trace.log, ccache)"
exit "$status"
