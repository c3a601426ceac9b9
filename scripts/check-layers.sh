#!/usr/bin/env bash
# Fails when an include runs from a lower floor of the house to a higher one. The floors are the repository's own
# (scripts/floors.txt), checked by its own script (scripts/layers.py), so the check reads nothing outside the checkout.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exec python3 "$root/scripts/layers.py" "$root" --floors "$root/scripts/floors.txt"
