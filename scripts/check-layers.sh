#!/usr/bin/env bash
# Fails when an include runs from a lower floor of the house to a higher one (scripts/floors.txt lists the floors).
# Where the design notes sit beside the checkout, their checker and floors are the ones used.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ -f "$root/../shared/tools/layers.py" ] && [ -f "$root/../shared/design/floors.txt" ]; then
    exec python3 "$root/../shared/tools/layers.py" "$root"
fi
exec python3 "$root/scripts/layers.py" "$root" --floors "$root/scripts/floors.txt"
