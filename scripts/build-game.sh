#!/usr/bin/env bash
# Builds the game as players get it (optimised, with debugging information, without the tests and benchmarks) in
# build/<folder>, build/release by default; the arguments after the folder go to CMake's configure step.
# scripts/run-game.sh, scripts/check-release.sh and scripts/take-screenshot.sh build through it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-release}"
shift $(($# > 0 ? 1 : 0))

"$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$root/build/$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTATTERLY_TESTS=OFF -DTATTERLY_BENCH=OFF "$@"
cmake --build "$root/build/$folder" --target tatterly_host
