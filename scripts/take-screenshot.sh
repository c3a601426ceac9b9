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
root="$(cd "$(dirname "$0")/.." && pwd)"
output="$(realpath -m "${1:-$root/docs/screenshot.png}")"
resources="$root/data/Resources"

"$root/scripts/setup-debian.sh" xdotool imagemagick
"$root/scripts/build-game.sh" release
source "$root/scripts/virtual-display.sh"

work="$(mktemp -d)"
game_pid=""
finished=0
clean_up() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    if [ -n "${virtual_display_pid:-}" ]; then
        kill "$virtual_display_pid" 2>/dev/null || true
    fi
    if [ "$finished" = 1 ]; then
        rm -rf "$work"
    else
        echo "take-screenshot: the game's folder, log and last capture stay in $work" >&2
    fi
}
trap clean_up EXIT

fail() {
    echo "take-screenshot: $*" >&2
    exit 1
}

# --- The content: where things are on the 1024 x 768 screen -----------------------------------------------------

# The centre of the button with the ID in the layout: "x y". A button's Position is the middle of its top edge.
layout_button() {
    local place
    place="$(awk -v id="$2" '
        /Array Item=/ { found = 0 }
        $0 ~ "^[ \t]*ID=" id "[ \t\r]*$" { found = 1 }
        found && /^[ \t]*Position=/ { sub(/.*=/, ""); split($0, p, ","); x = p[1]; y = p[2] }
        found && /^[ \t]*Size=/ { sub(/.*=/, ""); split($0, s, ","); print x, y + int(s[2] / 2); exit }
    ' "$resources/$1.FOO")"
    [ -n "$place" ] || fail "the layout \"$1\" has no button $2"
    echo "$place"
}

# The shop's stations in the playfield's order, one "type<TAB>x y" a line: the stations alone, not the pacifiers
# that name a station type too.
shop_stations() {
    awk '
        /Sprites=CSprite/ { station = 0; type = "" }
        /^[ \t]*AI=/ { station = ($0 ~ /AI=CStation[ \t\r]*$/) }
        station && /^[ \t]*Station Type=/ { type = $0; sub(/^[ \t]*Station Type=/, "", type); sub(/\r$/, "", type) }
        station && type != "" && /^[ \t]*Position=/ {
            sub(/.*=/, ""); split($0, p, ","); print type "\t" p[1] + 0, p[2] + 0
        }
    ' "$resources/Playfields/Costume Shop.Playfield.txt"
}

read -r play_x play_y < <(layout_button "Main Menu Overlay" PlayGame)
read -r quit_x quit_y < <(layout_button "Main Menu Overlay" Exit)
read -r skip_x skip_y < <(layout_button "Story Controls" Skip)
read -r next_x next_y < <(layout_button "Story Controls" Next)
read -r continue_x continue_y < <(layout_button "Story Controls" Continue)
read -r back_to_shop_x back_to_shop_y < <(layout_button "Pause Menu" Continue)
read -r close_shop_x close_shop_y < <(layout_button "Pause Menu" Quit)
read -r week_menu_x week_menu_y < <(layout_button "Level Select Overlay" Quit)
# The quit confirmation is a message box the toolkit centres on the screen; its second button stops the day.
stop_playing_x=560 stop_playing_y=420
# The profile dialog's Save button, should Return not save (the name box has the keyboard when it opens).
save_x=481 save_y=431

mapfile -t chairs < <(shop_stations | awk -F '\t' '$1 == "Waiting" { print $2 }')
mapfile -t stations < <(shop_stations | awk -F '\t' '$1 != "Waiting" && $1 !~ /^Cash Register/ { print $2 }')
[ ${#chairs[@]} -gt 0 ] || fail "the shop's playfield has no waiting chair"
[ ${#stations[@]} -gt 0 ] || fail "the shop's playfield has no station to serve at"
read -r chair_x chair_y <<<"${chairs[0]}"

# --- The game and the window -------------------------------------------------------------------------------------

folder="$work/game"
mkdir -p "$folder"
# The game makes its executable's folder the working folder and mounts "Data" there. Data is a copy: the game
# writes default properties beside a sequence that has none, and the source tree stays as it was.
cp "$root/build/release/bin/tatterly" "$root/build/release/bin/libtatterly.so" "$root/build/release/bin/tatterly.bmp" \
    "$folder/"
cp -r "$root/data" "$folder/Data"

start_virtual_display 1024x768x24
echo "take-screenshot: the game runs on the virtual display $DISPLAY in $folder"
# The instance lock and the per-user settings go to the throwaway folder too, so a game the player has open
# neither stops this one nor sees it.
(
    cd "$folder"
    exec env -u TATTERLY_PLATFORM SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy TMPDIR="$work" XDG_RUNTIME_DIR="$work" \
        XDG_CONFIG_HOME="$work/config" ./tatterly >"$work/game.log" 2>&1
) &
game_pid=$!

shot="$work/now.png"
window=""

# Captures what the window shows now into $shot.
capture() {
    import -silent -window "$window" "png:$shot" 2>/dev/null || true
}

# "r g b" of the point in the last capture.
pixel() {
    convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:
}

# The plaque buttons' deep burgundy face, left of the caption (the caption's cream would not tell); the shop's
# rug is a brighter red.
is_plaque() {
    local r g b
    read -r r g b < <(pixel "$(($1 - 60))" "$2")
    [ "$r" -ge 70 ] && [ "$r" -le 130 ] && [ "$g" -lt 60 ] && [ "$b" -lt 75 ] && [ "$r" -gt $((g + 40)) ]
}

# The day's HUD: the takings panel's dark wood in the top left corner, below its text.
shows_hud() {
    local r g b point
    for point in "250 85" "300 70" "60 95"; do
        read -r r g b < <(pixel "${point% *}" "${point#* }")
        [ "$r" -ge 50 ] && [ "$r" -le 130 ] && [ "$g" -ge 25 ] && [ "$g" -le 90 ] && [ "$b" -le 70 ] &&
            [ "$r" -gt "$b" ] || return 1
    done
}

# The main menu: its plaques over the shop's light wallpaper.
shows_main_menu() {
    local r g b
    read -r r g b < <(pixel 170 60)
    [ "$r" -ge 150 ] && [ "$g" -ge 150 ] && [ "$b" -ge 120 ] &&
        is_plaque "$play_x" "$play_y" && is_plaque "$quit_x" "$quit_y"
}

shows_pause_menu() {
    is_plaque "$back_to_shop_x" "$back_to_shop_y" && is_plaque "$close_shop_x" "$close_shop_y"
}

# A customer waits on the chair: her patience hearts show above her head.
customer_waits() {
    local hearts
    hearts="$(convert "$shot" -crop "120x50+$(($1 - 60))+$(($2 - 150))" +repage -fuzz 12% \
        -fill black +opaque '#E02030' -fill white -opaque '#E02030' -format '%[fx:int(mean*w*h)]' info:)"
    [ "$hearts" -ge 20 ]
}

# Polls until the command holds, capturing the window before each try; fails after the seconds given.
wait_until() {
    local seconds="$1" what="$2"
    shift 2
    local deadline=$((SECONDS + seconds))
    while :; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $what (see $work/game.log)"
        capture
        if "$@"; then
            return 0
        fi
        [ "$SECONDS" -lt "$deadline" ] || fail "$what did not appear within $seconds s (the last capture: $shot)"
        sleep 0.5
    done
}

# A click as a hand makes one: the pointer comes to rest, the button goes down and comes up a moment later.
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
}

drag() {
    local from_x="$1" from_y="$2" to_x="$3" to_y="$4" step
    xdotool mousemove "$from_x" "$from_y"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $((from_x + (to_x - from_x) * step / 10)) $((from_y + (to_y - from_y) * step / 10))
        sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
}

game_window() {
    window="$(xdotool search --pid "$game_pid" 2>/dev/null | head -n 1)"
    [ -n "$window" ]
}
deadline=$((SECONDS + 60))
until game_window; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared (see $work/game.log)"
    [ "$SECONDS" -lt "$deadline" ] || fail "the game's window did not appear within 60 s"
    sleep 0.5
done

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

# The story comes before the day, a page at a time; it is skipped, or paged through where it offers no skip.
story_or_hud() {
    shows_hud && return 0
    if is_plaque "$skip_x" "$skip_y"; then
        click "$skip_x" "$skip_y"
    elif is_plaque "$next_x" "$next_y"; then
        click "$next_x" "$next_y"
    elif is_plaque "$continue_x" "$continue_y"; then
        click "$continue_x" "$continue_y"
    else
        return 1
    fi
    # The next page or screen takes a moment to come.
    sleep 1
    return 1
}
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

xdotool key Escape
wait_until 20 "the pause menu" shows_pause_menu
click "$close_shop_x" "$close_shop_y"
sleep 1.5
click "$stop_playing_x" "$stop_playing_y"
# A stopped day goes back to the week's map, whose Main Menu button leads on, or straight to the main menu.
main_menu_from_map() {
    shows_main_menu && return 0
    if is_plaque "$week_menu_x" "$week_menu_y"; then
        click "$week_menu_x" "$week_menu_y"
        sleep 1
    fi
    return 1
}
wait_until 60 "the main menu" main_menu_from_map
click "$quit_x" "$quit_y"
deadline=$((SECONDS + 30))
while kill -0 "$game_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the game did not quit from its main menu within 30 s"
    sleep 0.5
done
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game quit with status $status (see $work/game.log)"
finished=1
