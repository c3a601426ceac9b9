# shellcheck shell=bash
# Sourced by the scripts that need a virtual display (scripts/run-tests.sh, scripts/take-screenshot.sh).
#
# start_virtual_display SCREEN starts Xvfb on the first free display with the screen given (for example
# 1024x768x24) and returns once it accepts clients, with DISPLAY exported and virtual_display_pid set; the caller
# stops it (kill "$virtual_display_pid"), best from an EXIT trap set before the call. Xvfb writes the display's
# number to the descriptor it is given when it is ready.
start_virtual_display() {
    local ready
    ready="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
    virtual_display_pid=$!
    for _ in $(seq 300); do
        if [ -s "$ready" ] || ! kill -0 "$virtual_display_pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    if [ ! -s "$ready" ]; then
        rm -f "$ready"
        echo "Xvfb did not start" >&2
        return 1
    fi
    DISPLAY=":$(head -n 1 "$ready")"
    export DISPLAY
    rm -f "$ready"
}
