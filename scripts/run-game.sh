#!/usr/bin/env bash
# Builds the game and starts it. Any arguments go to the game's command line (for example /NoJPEG).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/build-game.sh" release
exec "$root/build/release/bin/tatterly" "$@"
