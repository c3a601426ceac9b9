#!/usr/bin/env bash
# Fails when a source file or a header compiles only inside a unity batch, where the files before it lend it their
# includes: every one is compiled alone, with -fsyntax-only, with the flags its target gives it (the build's
# compile_commands.json, from a configuration without unity batches or precompiled headers, in build/standalone).
# A new file, another batch size or an indexer then meets no file that leans on its neighbours.
#
# The whole tree takes about an hour of processor time, more than CI can spend. So with clang (the compiler of CI's
# test command) the check keeps the key of every file known to compile on its own in
# scripts/standalone-record.txt: a hash of the file's command, the compiler's version and the text of every file of
# the tree its includes can reach (scripts/standalone_record.py), and compiles only the files whose key is not
# there: those that changed, or whose includes changed, since the record was written. It then finds what a full run
# would. A run rewrites the record; commit it with the change. CI runs --ci, which compiles what the record lacks
# and leaves it as it is: seconds when the record is fresh, the compilation of every file a change reaches when not.
#
# usage: scripts/check-standalone.sh [--all | --ci] [--jobs N] [FILE...]
#   --all   compile every file, recorded or not (after an update of the system libraries' headers)
#   --ci    compile what the record lacks, and leave the record as it is
#   FILE    limits the check to those files (paths from the source root or the current folder)
# CXX=g++ checks with GCC instead of clang, every file, and leaves the record alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/standalone"
record="$root/scripts/standalone-record.txt"

mode=(--record "$record" --changed)
jobs=(--jobs "$(nproc)")
while [ $# -gt 0 ]; do
    case "$1" in
        --all) mode=(--record "$record"); shift ;;
        --ci) mode=(--record "$record" --changed --leave); shift ;;
        --jobs) jobs=(--jobs "$2"); shift 2 ;;
        *) break ;;
    esac
done

"$root/scripts/setup-debian.sh"
cxx="${CXX:-clang++}"
cc=clang
if [ "$cxx" = g++ ]; then
    cc=gcc
    mode=()
fi
# Configuring writes the compile commands; nothing is built. The tests and benchmarks are in it so that their files
# are checked too.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*/$cxx\$" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
CC="$cc" CXX="$cxx" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTATTERLY_UNITY=OFF \
    -DTATTERLY_PCH=OFF -DTATTERLY_TESTS=ON -DTATTERLY_BENCH=ON > /dev/null
if [ $# -gt 0 ]; then
    exec python3 "$root/scripts/standalone.py" "$build" "${jobs[@]}" "${mode[@]}" --only "$@"
fi
exec python3 "$root/scripts/standalone.py" "$build" "${jobs[@]}" "${mode[@]}"
