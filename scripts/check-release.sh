#!/usr/bin/env bash
# Builds the game in the configuration players get (scripts/run-game.sh's) with every warning an error, in a
# folder of its own, and checks that its library exports StartGame alone. CI runs it beside the tests; it runs
# nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/build-game.sh" release-check -DTATTERLY_WERROR=ON
"$root/scripts/check-exports.sh" "$root/build/release-check/bin/libtatterly.so"
