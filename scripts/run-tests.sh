#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test through CTest. The
# benchmarks are built so that they keep compiling, but not run.
#
# usage: scripts/run-tests.sh [--build-only | --tests-only]
# The two options do one half each (the tests of an earlier build); scripts/measure-ci.sh times the halves apart.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/sanitize"

steps=all
case "${1:-}" in
    "") ;;
    --build-only) steps=build ;;
    --tests-only) steps=tests ;;
    *) echo "usage: $0 [--build-only | --tests-only]" >&2; exit 2 ;;
esac

"$root/scripts/setup-debian.sh"
if [ "$steps" != tests ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTATTERLY_SANITIZE=ON
    cmake --build "$build"
fi
if [ "$steps" = build ]; then
    exit 0
fi

# The tests of the real window and drawing device may use a virtual display. Xvfb takes the first free display
# and writes its number to the descriptor it is given once it accepts clients; the tests start after that.
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
    ready="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$ready"' EXIT
    for _ in $(seq 300); do
        if [ -s "$ready" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    if [ ! -s "$ready" ]; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    DISPLAY=":$(head -n 1 "$ready")"
    export DISPLAY
fi
cd "$build"
ctest --output-on-failure --no-tests=error -j "$(nproc)"
