#!/usr/bin/env bash
# Times the README's test command as CI meets it: a fresh clone in a folder of its own, pinned to two cores, with the
# compiler cache off. Prints the minutes, wall and CPU (user + system), of the test command's build and tests, of
# CI's other parts (the check that every file compiles on its own, scripts/check-standalone.sh --ci, the release
# check, scripts/check-release.sh, and the ThreadSanitizer tests, scripts/run-thread-tests.sh), and of all of CI
# together.
#
# usage: scripts/measure-ci.sh [--warm] [--cores LIST] [--keep] [COMMIT]
#   COMMIT    the commit to clone (default: HEAD of this checkout)
#   --warm    build a first clone into a compiler cache of the run's own, then time a second clone, in another
#             folder, on that cache: what CI meets when the cache already holds the commit
#   --cores   the processors to pin to, as taskset takes them (default: 0,1)
#   --keep    keep the clones and their builds (the logs are always kept)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

mode=cold
cores=0,1
keep=no
commit=HEAD
while [ $# -gt 0 ]; do
    case "$1" in
        --warm) mode=warm ;;
        --cores) cores="$2"; shift ;;
        --keep) keep=yes ;;
        -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) commit="$1" ;;
    esac
    shift
done
commit="$(git -C "$root" rev-parse --verify "$commit^{commit}")"

"$root/scripts/setup-debian.sh"
command -v taskset >/dev/null || { echo "taskset (util-linux) is needed" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/tatterly-ci.XXXXXX")"
cleanup() {
    if [ "$keep" = no ]; then
        rm -rf "$work/fill" "$work/clone" "$work/ccache"
    fi
}
trap cleanup EXIT

# A clone of the commit alone, as CI makes it.
clone() {
    git init -q "$1"
    git -C "$1" fetch -q --depth 1 "file://$root" "$commit"
    git -C "$1" checkout -q --detach FETCH_HEAD
}

# The environment CI runs in: no display, no compiler-cache settings of this shell, pinned to the cores.
run_as_ci() {
    env -u DISPLAY -u CCACHE_BASEDIR -u CCACHE_NOHASHDIR -u CCACHE_DISABLE -u CCACHE_DIR "$@"
}

# Runs a step, its output to a log, and keeps "wall user system" seconds in $work/<name>.time.
step() {
    local name="$1" folder="$2"
    shift 2
    local status=0
    TIMEFORMAT='%R %U %S'
    { time (cd "$folder" && run_as_ci "$@" > "$work/$name.log" 2>&1) ; } 2> "$work/$name.time" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "$name failed (exit $status); the end of $work/$name.log:" >&2
        tail -n 40 "$work/$name.log" >&2
    fi
    return "$status"
}

minutes() {
    awk -v name="$1" '{ printf "%-14s %6.1f min wall  %6.1f min CPU\n", name, $1 / 60, ($2 + $3) / 60 }' "$work/$2.time"
}

cache=(CCACHE_DISABLE=1)
if [ "$mode" = warm ]; then
    cache=(CCACHE_DIR="$work/ccache" CCACHE_MAXSIZE=20G)
    clone "$work/fill"
    echo "filling the cache from a first clone ($work/fill)"
    step fill "$work/fill" "${cache[@]}" taskset -c "$cores" scripts/run-tests.sh --build-only
    step fill-release "$work/fill" "${cache[@]}" taskset -c "$cores" scripts/check-release.sh
    step fill-threads "$work/fill" "${cache[@]}" taskset -c "$cores" scripts/run-thread-tests.sh
    env CCACHE_DIR="$work/ccache" ccache -z > /dev/null
fi

clone "$work/clone"
echo "measuring $(git -C "$work/clone" log -1 --format='%h %s' | cut -c1-80)"
echo "in $work/clone, cores $cores, cache $( [ "$mode" = warm ] && echo "warm" || echo "off" )"
failed=0
step build "$work/clone" "${cache[@]}" taskset -c "$cores" scripts/run-tests.sh --build-only || failed=1
if [ "$failed" -eq 0 ]; then
    step tests "$work/clone" "${cache[@]}" taskset -c "$cores" scripts/run-tests.sh --tests-only || failed=1
fi
step release "$work/clone" "${cache[@]}" taskset -c "$cores" scripts/check-release.sh || failed=1
step threads "$work/clone" "${cache[@]}" taskset -c "$cores" scripts/run-thread-tests.sh || failed=1
step standalone "$work/clone" "${cache[@]}" taskset -c "$cores" scripts/check-standalone.sh --ci || failed=1

echo
[ -s "$work/build.time" ] && minutes "build" build
[ -s "$work/tests.time" ] && minutes "tests" tests
if [ -s "$work/build.time" ] && [ -s "$work/tests.time" ]; then
    paste -d' ' "$work/build.time" "$work/tests.time" |
        awk '{ printf "%-14s %6.1f min wall  %6.1f min CPU\n", "test command", ($1 + $4) / 60, ($2 + $3 + $5 + $6) / 60 }'
fi
[ -s "$work/release.time" ] && minutes "release check" release
[ -s "$work/threads.time" ] && minutes "thread tests" threads
[ -s "$work/standalone.time" ] && minutes "standalone" standalone
cat "$work"/standalone.time "$work"/build.time "$work"/tests.time "$work"/release.time "$work"/threads.time 2>/dev/null |
    awk '{ wall += $1; cpu += $2 + $3 } END { printf "%-14s %6.1f min wall  %6.1f min CPU\n", "CI in all", wall / 60, cpu / 60 }'
if [ "$mode" = warm ]; then
    env CCACHE_DIR="$work/ccache" ccache -s | grep -E "Hits|Misses" | sed 's/^/cache of the second clone: /'
fi
grep -E "tests passed|tests failed" "$work/tests.log" 2>/dev/null | sed 's/^/ctest: /' || true
grep -E "compiled now" "$work/standalone.log" 2>/dev/null | sed 's/^/standalone: /' || true
echo "logs: $work/*.log"
exit "$failed"
