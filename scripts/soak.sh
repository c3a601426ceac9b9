#!/usr/bin/env bash
# Plays the whole game with random input for a long stretch of game time (default an hour) on the headless back
# ends, in the sanitizer build, and fails on a crash, a fatal report, a sanitizer report or memory that keeps
# growing. The normal test run plays the same test for 90 seconds of game time.
#
# usage: scripts/soak.sh [seconds-of-game-time]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/sanitize"
source "$root/scripts/checked-tree.sh"
configure_checked_tree "$build" >/dev/null
cmake --build "$build" --target soak_tests
TATTERLY_SOAK_SECONDS="${1:-3600}" TATTERLY_SOURCE_DIR="$root" TATTERLY_PLATFORM=headless SDL_AUDIODRIVER=dummy \
    SDL_VIDEODRIVER=offscreen "$build/bin/soak_tests"
