#!/usr/bin/env bash
# Builds the game in the configuration players get (scripts/run-game.sh's) with every warning an error, in a
# folder of its own, and checks that its library exports StartGame alone; the benchmarks are built there too, as
# optimised as they are run, so that they keep compiling. CI runs it beside the tests; it runs nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/build-game.sh" release-check -DTATTERLY_WERROR=ON -DTATTERLY_BENCH=ON
cmake --build "$root/build/release-check"
"$root/scripts/check-exports.sh" "$root/build/release-check/bin/libtatterly.so"
