#!/usr/bin/env bash
# Builds the game in the configuration players get (scripts/run-game.sh's) with every warning an error, in a
# folder of its own. CI runs it beside the tests; it runs nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$root/build/release-check" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTATTERLY_TESTS=OFF -DTATTERLY_BENCH=OFF -DTATTERLY_WERROR=ON
cmake --build "$root/build/release-check" --target tatterly_host
