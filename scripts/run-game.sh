#!/usr/bin/env bash
# Builds the game and starts it. Any arguments go to the game's command line (for example /NoJPEG).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTATTERLY_TESTS=OFF -DTATTERLY_BENCH=OFF
cmake --build "$root/build/release" --target tatterly_host
exec "$root/build/release/bin/tatterly" "$@"
