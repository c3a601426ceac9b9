#!/usr/bin/env bash
# Builds the tests of the parts that run on threads of their own with ThreadSanitizer and runs them: the periodic
# timer, the audio device's mixer, the sound stream that the timer's thread refills, and the music played on it.
# A data race fails the run. CI runs it before the test command.
#
# usage: scripts/run-thread-tests.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/thread"

"$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTATTERLY_THREAD_SANITIZE=ON -DTATTERLY_BENCH=OFF \
    > /dev/null
# Their program of its own stands on the sound floor and those below it: the floors above are not compiled here.
cmake --build "$build" --target thread_tests

export TATTERLY_SOURCE_DIR="$root" TATTERLY_PLATFORM=headless SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
"$build/bin/thread_tests"
