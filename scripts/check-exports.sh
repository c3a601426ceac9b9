#!/usr/bin/env bash
# Fails unless the game's library exports StartGame and nothing else: a symbol that leaks out (a static library's
# template code, a C++ library instantiation) is one more thing a host could bind to by mistake, and one more the
# dynamic linker resolves at every start.
#     scripts/check-exports.sh path/to/libtatterly.so
set -euo pipefail
library="${1:?usage: check-exports.sh path/to/libtatterly.so}"

exports="$(nm -D --defined-only "$library" | awk '{print $NF}' | sort -u)"
if [ "$exports" != "StartGame" ]; then
    echo "$library exports more than StartGame:" >&2
    printf '%s\n' "$exports" | grep -vx StartGame | head -20 | c++filt >&2
    echo "($(printf '%s\n' "$exports" | grep -cvx StartGame) symbols besides StartGame)" >&2
    exit 1
fi
echo "$library exports StartGame alone"
