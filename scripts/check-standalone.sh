#!/usr/bin/env bash
# Fails when a source file or a header compiles only inside a unity batch, where the files before it lend it their
# includes: every one is compiled alone, with -fsyntax-only, with the flags its target gives it (the build's
# compile_commands.json, from a configuration without unity batches or precompiled headers, in build/standalone).
# A new file, another batch size or an indexer then meets no file that leans on its neighbours.
#
# usage: scripts/check-standalone.sh [--jobs N] [FILE...]
# FILE limits the check to those files (paths from the source root or the current folder). CXX=g++ checks with
# GCC instead of clang.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/standalone"

jobs=(--jobs "$(nproc)")
if [ "${1:-}" = --jobs ]; then
    jobs=(--jobs "$2")
    shift 2
fi

"$root/scripts/setup-debian.sh"
cxx="${CXX:-clang++}"
cc=clang
[ "$cxx" = g++ ] && cc=gcc
# Configuring writes the compile commands; nothing is built. The tests and benchmarks are in it so that their files
# are checked too.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*/$cxx\$" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
CC="$cc" CXX="$cxx" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTATTERLY_UNITY=OFF \
    -DTATTERLY_PCH=OFF -DTATTERLY_TESTS=ON -DTATTERLY_BENCH=ON > /dev/null
if [ $# -gt 0 ]; then
    exec python3 "$root/scripts/standalone.py" "$build" "${jobs[@]}" --only "$@"
fi
exec python3 "$root/scripts/standalone.py" "$build" "${jobs[@]}"
