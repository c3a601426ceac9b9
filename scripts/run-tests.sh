#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test through
# CTest. The benchmarks are left to CI's release check (scripts/check-release.sh), which builds them optimised, as
# they are run.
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
    source "$root/scripts/checked-tree.sh"
    configure_checked_tree "$build" -DTATTERLY_BENCH=OFF
    cmake --build "$build"
fi
if [ "$steps" = build ]; then
    exit 0
fi

# The tests of the real window and drawing device may use a virtual display.
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
    source "$root/scripts/virtual-display.sh"
    trap 'if [ -n "${virtual_display_pid:-}" ]; then kill "$virtual_display_pid" 2>/dev/null || true; fi' EXIT
    start_virtual_display 1280x1024x24
fi
cd "$build"
ctest --output-on-failure --no-tests=error -j "$(nproc)"
