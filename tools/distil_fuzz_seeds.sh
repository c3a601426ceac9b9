#!/usr/bin/env bash
# Seeds for a fuzz target whose inputs only the engine itself writes (the delta object form): runs the target's
# libFuzzer program (built by scripts/fuzz.sh) from a fixed random seed for a number of executions, then keeps the
# smallest set of inputs that reaches the same code, at most 96 bytes each, as tests/fuzz/corpus/<name>.
#
# usage: tools/distil_fuzz_seeds.sh Target [executions]      e.g. tools/distil_fuzz_seeds.sh ObjectDelta 200000
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="$1"
runs="${2:-200000}"
name="$(echo "$target" | sed -E 's/([a-z0-9])([A-Z])/\1_\2/g' | tr '[:upper:]' '[:lower:]')"
program="$root/build/fuzz/bin/fuzz_$target"
[ -x "$program" ] || { echo "build $program first (scripts/fuzz.sh 0 $target)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/grown" "$work/distilled"
seeds="$root/tests/fuzz/corpus/$name"
[ -d "$seeds" ] || seeds=""
export TATTERLY_PLATFORM=headless SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
"$program" -seed=1 -runs="$runs" -max_len=96 "$work/grown" $seeds >/dev/null 2>&1
"$program" -merge=1 -max_len=96 "$work/distilled" "$work/grown" >/dev/null 2>&1
mkdir -p "$root/tests/fuzz/corpus/$name"
cp "$work/distilled"/* "$root/tests/fuzz/corpus/$name/"
echo "$(ls "$work/distilled" | wc -l) seeds in tests/fuzz/corpus/$name"
