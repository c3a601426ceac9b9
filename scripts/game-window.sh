# shellcheck shell=bash
# Sourced by the scripts that play the game in its real window as a person would (scripts/take-screenshot.sh,
# scripts/take-tour.sh): the game built as players get it, started in a throwaway working folder (so no player's
# profiles or settings are touched) with its SDL window on a virtual display of 1024 x 768, X input (xdotool) and
# captures of the window (ImageMagick).
#
# The caller sets `script` (its name, for messages) and calls prepare_game once; start_game and stop_game may then
# run the game several times over the same folder. Where to click comes from the content: the buttons' places from
# the layouts in data/Resources (*.FOO), the stations from the playfields. Every wait polls the window and fails with
# a message when what it waits for does not appear in time; the working folder is then kept for a look.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
resources="$root/data/Resources"

fail() {
    echo "$script: $*" >&2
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

# The sprites of a playfield (data/Resources/Playfields/NAME.Playfield.txt) with a scripting name, one
# "name<TAB>x y" a line, in the file's order.
playfield_sprites() {
    awk '
        /Sprites=/ { name = "" }
        /^[ \t]*Scripting Name=/ { name = $0; sub(/^[ \t]*Scripting Name=/, "", name); sub(/\r$/, "", name) }
        name != "" && /^[ \t]*Position=/ {
            sub(/.*=/, ""); split($0, p, ","); print name "\t" p[1] + 0, p[2] + 0; name = ""
        }
    ' "$resources/Playfields/$1.Playfield.txt"
}

# "x y" of the playfield's sprite of that scripting name.
playfield_sprite() {
    local place
    place="$(playfield_sprites "$1" | awk -F '\t' -v name="$2" '$1 == name { print $2; exit }')"
    [ -n "$place" ] || fail "the playfield \"$1\" has no sprite \"$2\""
    echo "$place"
}

# A shop floor's stations in the playfield's order, one "type<TAB>x y" a line: the stations alone, not the
# pacifiers that name a station type too.
shop_stations() {
    awk '
        /Sprites=CSprite/ { station = 0; type = "" }
        /^[ \t]*AI=/ { station = ($0 ~ /AI=CStation[ \t\r]*$/) }
        station && /^[ \t]*Station Type=/ { type = $0; sub(/^[ \t]*Station Type=/, "", type); sub(/\r$/, "", type) }
        station && type != "" && /^[ \t]*Position=/ {
            sub(/.*=/, ""); split($0, p, ","); print type "\t" p[1] + 0, p[2] + 0
        }
    ' "$resources/Playfields/${1:-Costume Shop}.Playfield.txt"
}

read -r play_x play_y < <(layout_button "Main Menu Overlay" PlayGame)
read -r quit_x quit_y < <(layout_button "Main Menu Overlay" Exit)
read -r skip_x skip_y < <(layout_button "Story Controls" Skip)
read -r next_x next_y < <(layout_button "Story Controls" Next)
read -r continue_x continue_y < <(layout_button "Story Controls" Continue)
read -r close_shop_x close_shop_y < <(layout_button "Pause Menu" Quit)
read -r start_over_x start_over_y < <(layout_button "Pause Menu" Reset)
read -r week_menu_x week_menu_y < <(layout_button "Level Select Overlay" Quit)
# The quit confirmation is a board the toolkit centres on the screen; its second plaque stops the day.
stop_playing_x=623 stop_playing_y=477
# The profile dialog's Save button, should Return not save (the name box has the keyboard when it opens).
save_x=400 save_y=484
# Its Kids Mode button, whose tip the tour shows.
kids_mode_x=470 kids_mode_y=414

# --- The game and the window -------------------------------------------------------------------------------------

work=""
folder=""
game_pid=""
window=""
shot=""
finished=0

clean_up() {
    local pid
    for pid in "$game_pid" "${launched_pid:-}"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    if [ -n "${virtual_display_pid:-}" ]; then
        kill "$virtual_display_pid" 2>/dev/null || true
    fi
    if [ -z "$work" ]; then
        return
    fi
    if [ "$finished" = 1 ]; then
        rm -rf "$work"
    else
        echo "$script: the game's folder, log and last capture stay in $work" >&2
    fi
}

# Installs what the scripts need, builds the game and makes the throwaway working folder with the game and a copy
# of the data; sets `work` (the folder's parent, with the log and the captures) and `folder`.
prepare_game() {
    # xwininfo (x11-utils) finds the system's dialogs, which xdotool's search does not.
    "$root/scripts/setup-debian.sh" xdotool imagemagick x11-utils
    "$root/scripts/build-game.sh" release
    source "$root/scripts/virtual-display.sh"
    work="$(mktemp -d)"
    trap clean_up EXIT
    # Stopped from outside, the script still ends its game and display.
    trap 'exit 143' TERM
    trap 'exit 130' INT
    folder="$work/game"
    shot="$work/now.png"
    # The game makes its executable's folder the working folder and mounts "Data" there. Data is a copy: the game
    # writes default properties beside a sequence that has none, and the editors save into it, so the source tree
    # stays as it was.
    copy_game "$folder"
    cp -r "$root/data" "$folder/Data"
}

# The game as built, without its data, in the folder given.
copy_game() {
    mkdir -p "$1"
    cp "$root/build/release/bin/tatterly" "$root/build/release/bin/libtatterly.so" \
        "$root/build/release/bin/tatterly.bmp" "$1/"
}

game_window() {
    window="$(xdotool search --pid "$game_pid" 2>/dev/null | head -n 1)"
    [ -n "$window" ]
}

# Starts the game of the folder given in the background, its output to the log given; `launched_pid` is its process.
# The instance lock and the per-user settings go to the throwaway folder too, so a game the player has open neither
# stops this one nor sees it, and every copy started here sees the others.
launch_game() {
    (
        cd "$1"
        exec env -u TATTERLY_PLATFORM SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy TMPDIR="$work" XDG_RUNTIME_DIR="$work" \
            XDG_CONFIG_HOME="$work/config" ./tatterly >"$2" 2>&1
    ) &
    launched_pid=$!
}

start_display() {
    if [ -z "${virtual_display_pid:-}" ]; then
        start_virtual_display 1024x768x24
        echo "$script: the game runs on the virtual display $DISPLAY in $folder"
    fi
}

# Starts the game in the working folder, on a virtual display started at the first call, and returns once its
# window is there; its log goes to $work/game.log (the last run's) and is kept across runs in $work/games.log.
start_game() {
    start_display
    [ -f "$work/game.log" ] && cat "$work/game.log" >>"$work/games.log"
    launch_game "$folder" "$work/game.log"
    game_pid=$launched_pid
    local deadline=$((SECONDS + 60))
    until game_window; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared (see $work/game.log)"
        [ "$SECONDS" -lt "$deadline" ] || fail "the game's window did not appear within 60 s"
        sleep 0.5
    done
}

# Waits for the game to end by itself (after its Quit) and fails when it does not or ends with an error.
wait_for_game_end() {
    local deadline=$((SECONDS + 30))
    while kill -0 "$game_pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the game did not quit from its main menu within 30 s"
        sleep 0.5
    done
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "the game quit with status $status (see $work/game.log)"
}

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

# How many of the layout's buttons named show their plaque face, compared as asked: count_plaques LAYOUT ID...
# -ge N (the comparison and the number last).
count_plaques() {
    local layout="$1" count=0 id x y
    shift
    while [ $# -gt 2 ]; do
        id="$1"
        shift
        read -r x y < <(layout_button "$layout" "$id")
        is_plaque "$x" "$y" && count=$((count + 1))
    done
    [ "$count" "$1" "$2" ]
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

# The main menu: its plaques over the shop's light wallpaper (the one under the pointer shows lit).
shows_main_menu() {
    local r g b
    read -r r g b < <(pixel 170 60)
    [ "$r" -ge 150 ] && [ "$g" -ge 150 ] && [ "$b" -ge 120 ] &&
        count_plaques "Main Menu Overlay" PlayGame ChangePlayer StartDressUp Options Exit -ge 4
}

# The pause menu's plaques; the one under the pointer or with the keyboard's focus shows lit, so two of its
# three outer buttons tell.
shows_pause_menu() {
    count_plaques "Pause Menu" Continue Reset Quit -ge 2
}

# Whether the capture's box (width, height, left, top) holds a row of patience hearts: enough of the hearts' red.
shows_hearts() {
    local hearts
    hearts="$(convert "$shot" -crop "$1x$2+$3+$4" +repage -fuzz 12% \
        -fill black +opaque '#E02030' -fill white -opaque '#E02030' -format '%[fx:int(mean*w*h)]' info:)"
    [ "$hearts" -ge 20 ]
}

# A customer waits at the place (a chair's or a station's position): her patience hearts show above her head.
customer_waits() {
    shows_hearts 120 50 $(($1 - 60)) $(($2 - 150))
}

# Polls until the command holds, capturing the window before each try; fails after the seconds given.
wait_until() {
    local seconds="$1" what="$2"
    shift 2
    try_until "$seconds" "$@" || fail "$what did not appear within $seconds s (the last capture: $shot)"
}

# Like wait_until, but answers false instead of failing when the time runs out.
try_until() {
    local seconds="$1"
    shift
    local deadline=$((SECONDS + seconds))
    while :; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended (see $work/game.log)"
        capture
        if "$@"; then
            return 0
        fi
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.5
    done
}

# A click as a hand makes one: the pointer comes to rest, the button goes down and comes up a moment later.
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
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

# The centres of the plaques in the story's row, left to right: the runs of their burgundy face along a line above
# their captions (gaps of a few pixels, the face's own shading, are bridged; the rims between plaques are not).
story_plaques() {
    convert "$shot" -crop "1024x1+0+$((skip_y - 14))" +repage -depth 8 txt:- |
        awk -F'[(),: ]+' 'NR > 1 {
            face = $3 >= 70 && $3 <= 130 && $4 < 60 && $5 < 75 && $3 > $4 + 40
            if (face) { if (!inside) start = $1; inside = 1; last = $1 }
            else if (inside && $1 - last > 6) { if (last - start > 60) print int((start + last) / 2); inside = 0 }
        }
        END { if (inside && last - start > 60) print int((start + last) / 2) }'
}

# The story comes before a day, a page at a time; it is skipped, or paged through where it offers no skip. Answers
# true once the day's HUD shows.
story_or_hud() {
    shows_hud && return 0
    # The story centres its row of plaques on the window, however many a page offers, so they stand where the
    # layout puts them only on a page that offers all four; the last of the row ends the story on every page.
    local row
    mapfile -t row < <(story_plaques)
    [ ${#row[@]} -gt 0 ] || return 1
    click "${row[-1]}" "$skip_y"
    # The next page or screen takes a moment to come.
    sleep 1
    return 1
}

# A stopped day goes back to the week's map, whose Main Menu button leads on, or straight to the main menu.
main_menu_from_map() {
    shows_main_menu && return 0
    if is_plaque "$week_menu_x" "$week_menu_y"; then
        click "$week_menu_x" "$week_menu_y"
        sleep 1
    fi
    return 1
}

# From a day in play: pauses it, closes the shop, stops playing and goes on to the main menu.
leave_the_day() {
    xdotool key Escape
    wait_until 20 "the pause menu" shows_pause_menu
    click "$close_shop_x" "$close_shop_y"
    sleep 1.5
    click "$stop_playing_x" "$stop_playing_y"
    wait_until 60 "the main menu" main_menu_from_map
}

# From the main menu: Quit, and the game ends by itself with success.
quit_from_main_menu() {
    click "$quit_x" "$quit_y"
    wait_for_game_end
}
