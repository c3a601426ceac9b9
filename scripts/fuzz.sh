#!/usr/bin/env bash
# Builds the libFuzzer programs of the readers of outside data with clang and runs each for a while, starting from
# its committed seeds. New inputs go to build/fuzz/corpus/<name> (the committed corpus is left as it is); a fault
# leaves its input in build/fuzz/faults/ and the script ends non-zero once every target has run.
#
# usage: scripts/fuzz.sh [seconds-per-target] [Target...]      e.g. scripts/fuzz.sh 600 ObjectText ZipDirectory
# Each program passes its own -max_len (the largest input its target takes); the object forms get a dictionary of
# the engine's class and property names (tools/make_fuzz_dictionary.py). An input that runs over 30 seconds is a
# fault (a hang). FUZZ_JOBS runs that many processes per target (default 1); FUZZ_RUNS stops each after that many
# executions instead of the time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
seconds="${1:-60}"
shift || true

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTATTERLY_FUZZ=ON \
    >/dev/null
mapfile -t programs < <(ninja -C "$build" -t targets all | grep -o '^fuzz_[A-Za-z]*' | sort -u)
ninja -C "$build" "${programs[@]}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=("${programs[@]#fuzz_}")
fi
mkdir -p "$build/faults"
"$root/tools/make_fuzz_dictionary.py" >"$build/objects.dict"

failed=()
for target in "${targets[@]}"; do
    # ObjectText -> object_text
    name="$(echo "$target" | sed -E 's/([a-z0-9])([A-Z])/\1_\2/g' | tr '[:upper:]' '[:lower:]')"
    work="$build/corpus/$name"
    mkdir -p "$work"
    options=(-max_total_time="$seconds" -timeout=30 -artifact_prefix="$build/faults/$target-" -print_final_stats=1)
    if [ -n "${FUZZ_RUNS:-}" ]; then
        options=(-runs="$FUZZ_RUNS" -timeout=30 -artifact_prefix="$build/faults/$target-" -print_final_stats=1)
    fi
    case "$target" in
        Object*) options+=(-dict="$build/objects.dict") ;;
    esac
    if [ "${FUZZ_JOBS:-1}" -gt 1 ]; then
        options+=(-jobs="$FUZZ_JOBS" -workers="$FUZZ_JOBS")
    fi
    echo "== $target ($name)"
    seeds="$root/tests/fuzz/corpus/$name"
    [ -d "$seeds" ] || seeds=""
    if ! (cd "$build" && TATTERLY_PLATFORM=headless SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen \
            "$build/bin/fuzz_$target" "${options[@]}" "$work" $seeds); then
        failed+=("$target")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "faults found by: ${failed[*]} (inputs in $build/faults)" >&2
    exit 1
fi
echo "every target ran clean"
