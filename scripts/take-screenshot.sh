#!/usr/bin/env bash
# Takes the README's picture of a day in play, docs/screenshot.png (or the path given), from the game's real
# window: builds the game as scripts/run-game.sh does, starts it with its SDL window on a virtual display of
# 1024 x 768 in a throwaway working folder (so no player's profiles or settings are touched), and plays as a person
# would with X input: clicks Play, names a player, skips or pages through the story, waits for the day's HUD and
# a customer on a waiting chair, drags waiting customers to the stations, then captures the window and quits the
# game through its menus.
#
# usage: scripts/take-screenshot.sh [picture.png]
#
# Where to click comes from the content: the buttons' places from the layouts in data/Resources (*.FOO), the
# waiting chairs and stations from the shop's playfield. Every wait polls the window and ends with a message and
# a non-zero exit when what it waits for does not appear in time; the working folder is then kept for a look.
set -euo pipefail
script=take-screenshot
source "$(dirname "$0")/game-window.sh"
output="$(realpath -m "${1:-$root/docs/screenshot.png}")"

mapfile -t chairs < <(shop_stations | awk -F '\t' '$1 == "Waiting" { print $2 }')
mapfile -t stations < <(shop_stations | awk -F '\t' '$1 != "Waiting" && $1 !~ /^Cash Register/ { print $2 }')
[ ${#chairs[@]} -gt 0 ] || fail "the shop's playfield has no waiting chair"
[ ${#stations[@]} -gt 0 ] || fail "the shop's playfield has no station to serve at"
read -r chair_x chair_y <<<"${chairs[0]}"

prepare_game
start_game

# --- Playing into the first day ----------------------------------------------------------------------------------

# The splash and the intro video come first.
wait_until 120 "the main menu" shows_main_menu
click "$play_x" "$play_y"
# A fresh folder has no player: Play asks for one, its name box taking the keyboard.
sleep 1.5
xdotool type --delay 60 "Rosa"
xdotool key Return
saved() { [ -s "$folder/Stats.dat" ]; }
for _ in $(seq 20); do
    saved && break
    sleep 0.5
done
if ! saved; then
    click "$save_x" "$save_y"
    wait_until 10 "the player's profile (Stats.dat)" saved
fi

wait_until 180 "the day's HUD" story_or_hud

# Customers come in and sit on the waiting chairs. The first to wait is taken to the stations in turn until one
# takes her (a station she does not want sends her back to her chair); then the next arrivals are waited for, so
# the picture shows one served and others waiting.
wait_until 90 "a customer on the first waiting chair" customer_waits "$chair_x" "$chair_y"
# Pixels of the station's place that differ between the capture before the drop and the one after.
station_change() {
    local crop="160x200+$(($1 - 80))+$(($2 - 120))"
    convert "$work/before.png" -crop "$crop" +repage "png:$work/station-before.png"
    convert "$shot" -crop "$crop" +repage "png:$work/station-after.png"
    compare -metric AE -fuzz 15% "$work/station-before.png" "$work/station-after.png" null: 2>&1 || true
}
served=0
for station in "${stations[@]}"; do
    read -r station_x station_y <<<"$station"
    capture
    customer_waits "$chair_x" "$chair_y" || break
    cp "$shot" "$work/before.png"
    drag "$chair_x" $((chair_y - 30)) "$station_x" "$station_y"
    sleep 2
    capture
    if [ "$(station_change "$station_x" "$station_y" | cut -d ' ' -f 1)" -gt 3000 ]; then
        served=1
        break
    fi
done
[ "$served" = 1 ] || echo "take-screenshot: no station took the waiting customer; the picture shows her waiting" >&2
for _ in $(seq 60); do
    capture
    customer_waits "$chair_x" "$chair_y" && break
    sleep 0.5
done
# The pointer rests on the floor, out of the way.
xdotool mousemove 512 740
sleep 3
capture
shows_hud || fail "the day's HUD is gone from the picture (see $shot)"
mkdir -p "$(dirname "$output")"
convert "$shot" -strip "png:$output"
echo "take-screenshot: wrote $output"

# --- Quitting through the menus ----------------------------------------------------------------------------------

leave_the_day
quit_from_main_menu
finished=1
