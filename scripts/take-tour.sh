#!/usr/bin/env bash
# Takes a tour of the game in pictures, one for every screen a player or a game maker meets, from the game's real
# window: builds the game as scripts/run-game.sh does, starts it on a virtual display of 1024 x 768 in a throwaway
# working folder and plays as a person would with X input (held clicks and drags from the places the layouts and the
# playfields give, typed names), writing each screen as a small PNG to docs/tour/ (or the folder given), with
# docs/tour/README.md listing them.
#
# usage: scripts/take-tour.sh [--part 1|2|3|4] [folder]
#
# The first part plays as a new player: the splash, the main menu, naming a player, the story, the tutorial day with
# its hints served through to the till and its won end, the town map, the options with their sound, display, help
# and credits windows, Change Player and the dress-up screen. The second part starts from a profile that has won the
# first nine days (written by tools/make_profile.py into the throwaway folder), so that the later days open from the
# map: the store, the games of the fitting room, the hair chair and the measuring mirror, the returns bin, the pause
# menu, a day lost by leaving its customers waiting, and the level and object editors. The third starts from a
# profile nine days on in Kids mode, whose customers wait as long as the scripted player needs to reach the make-up
# table's and the sewing table's games. The fourth shows the boxes of a start that cannot go on: a damaged content
# file, a folder without the game's data and a second copy of the game.
#
# --part takes the pictures of one part alone, beside those already in the folder (the index keeps the others').
# A screen that does not come within its time is reported and the tour goes on where it can; the script ends
# non-zero when any picture is missing, keeping the working folder for a look.
set -euo pipefail
script=take-tour
source "$(dirname "${BASH_SOURCE[0]}")/game-window.sh"

missing=()
index_lines=()

# --- Pictures ----------------------------------------------------------------------------------------------------

# Moves the pointer to the screen's far corner, where it points at nothing and raises no tool tip.
rest_pointer() {
    xdotool mousemove 1020 764
    sleep 0.6
}

# Writes what the window shows now as NAME.png, in 256 colours so that the tour stays small.
picture() {
    capture
    keep_picture "$@"
}

# Writes the last capture as NAME.png and lists it in the index.
keep_picture() {
    local name="$1" caption="$2"
    convert "$shot" -strip +dither -colors 256 "PNG8:$pictures/$name.png"
    index_lines+=("| $name | $caption |")
    echo "$script: $name"
}

# A signature of the HUD's takings line in the last capture, which changes when money is taken.
takings_text() {
    convert "$shot" -crop 170x28+28+20 +repage -format '%#' info:
}

# Notes a screen the tour could not reach; the tour goes on.
missed() {
    missing+=("$1")
    echo "$script: no picture of $1: $2" >&2
}

# Whether the window shows more than a black screen: the mean brightness of the capture.
shows_something() {
    [ "$(convert "$shot" -colorspace Gray -format '%[fx:int(1000*mean)]' info:)" -ge 40 ]
}

# Whether the window has stopped changing: two captures a second apart match (counting figures, falling tiles and
# fades have come to rest).
settled() {
    cp "$shot" "$work/previous.png"
    sleep 1
    capture
    [ "$(compare -metric AE -fuzz 2% "$work/previous.png" "$shot" null: 2>&1 | cut -d ' ' -f 1)" -lt 200 ]
}

# --- The content: the places of the screens' buttons -------------------------------------------------------------

read -r change_player_x change_player_y < <(layout_button "Main Menu Overlay" ChangePlayer)
read -r dress_up_x dress_up_y < <(layout_button "Main Menu Overlay" StartDressUp)
read -r done_dressing_x done_dressing_y < <(layout_button "Main Menu Overlay" StopDressUp)
read -r options_x options_y < <(layout_button "Main Menu Overlay" Options)
read -r sound_x sound_y < <(layout_button "Options Menu Overlay" AudioOptions)
read -r display_x display_y < <(layout_button "Options Menu Overlay" DisplayOptions)
read -r help_x help_y < <(layout_button "Options Menu Overlay" Help)
read -r credits_x credits_y < <(layout_button "Options Menu Overlay" Credits)
read -r options_done_x options_done_y < <(layout_button "Options Menu Overlay" Done)
read -r help_next_x help_next_y < <(layout_button "Help Structure" Next)
read -r help_continue_x help_continue_y < <(layout_button "Help Structure" Continue)
read -r day_continue_x day_continue_y < <(layout_button "End Of Level Overlay" Continue)
read -r day_replay_x day_replay_y < <(layout_button "End Of Level Overlay" Replay)
read -r map_play_x map_play_y < <(layout_button "Level Select Overlay" Continue)
read -r map_story_x map_story_y < <(layout_button "Level Select Overlay" StoryButton)
read -r store_open_x store_open_y < <(layout_button "Shopping Overlay" Quit)
read -r store_buy_x store_buy_y < <(layout_button "Shopping Overlay" Buy)
read -r store_sell_x store_sell_y < <(layout_button "Shopping Overlay" Return)
read -r pause_options_x pause_options_y < <(layout_button "Pause Menu" Options)
# The level palette's Level Properties button, where the palette stands over the shop floor: at the screen's bottom
# left, raised so that its last layer row stays on the screen.
level_properties_x=72 level_properties_y=610

# The centre of a day's button on the town map: the map places the days of each period on a ring around the
# period's marker in the layout, a rules' angle apart, each button hanging from its top middle (50 pixels high).
day_button() {
    local index="$1"
    awk -v index_wanted="$index" -v levels="$resources/Levels.Object.txt" -v rules="$resources/Rules.Object.txt" '
        BEGIN {
            radius = 150; step = 60
            while ((getline line < rules) > 0) {
                if (line ~ /^[ \t]*Period Radius=/) { sub(/.*=/, "", line); radius = line + 0 }
                if (line ~ /^[ \t]*Angle Between Levels=/) { sub(/.*=/, "", line); step = line + 0 }
            }
            n = 0
            while ((getline line < levels) > 0) {
                if (line ~ /^[ \t]*Period=/) { sub(/.*=/, "", line); sub(/\r$/, "", line); period[n++] = line }
            }
            wanted = period[index_wanted]; k = 0
            for (i = 0; i < index_wanted; ++i) if (period[i] == wanted) ++k
        }
        /Array Item=/ { found = 0 }
        $0 ~ "^[ \t]*ID=" { id = $0; sub(/^[ \t]*ID=/, "", id); sub(/\r$/, "", id); found = (id == wanted) }
        found && /^[ \t]*Position=/ {
            sub(/.*=/, ""); split($0, p, ",")
            angle = step * k * 0.017453292
            x = p[1] + int(radius * cos(angle)); y = p[2] + int(radius * sin(angle))
            print x, y + 25; exit
        }
    ' "$resources/Level Select Overlay.FOO"
}

# A station type's customer spot offset from the station's position: "x y".
stand_offset() {
    local offset
    offset="$(sed -n 's/^[ \t]*Customer Stand Offset=\([-0-9]*\),\([-0-9]*\).*/\1 \2/p' \
        "$resources/$1.StationType.txt" 2>/dev/null | head -n 1)"
    echo "${offset:-0 0}"
}

# A customer stands (or sits) at the spot: her row of hearts shows above her head. The row's first heart hangs at
# the customer's offset from the customer options; a crop around it is searched for the hearts' red.
customer_at() {
    shows_hearts 96 26 $(($1 - 44)) $(($2 - 113))
}

# Felt where every station's game lays its board: the green of the board's top left and bottom left.
shows_station_game() {
    local r g b point
    for point in "270 100" "300 730"; do
        read -r r g b < <(pixel "${point% *}" "${point#* }")
        [ "$r" -le 70 ] && [ "$g" -ge 60 ] && [ "$g" -le 110 ] && [ "$b" -ge 45 ] && [ "$b" -le 95 ] &&
            [ "$g" -gt $((r + 20)) ] || return 1
    done
}

# The brass of the fitting room's rails and of the hair game's arrow plates.
is_gold() {
    local r g b
    read -r r g b < <(pixel "$1" "$2")
    [ "$r" -ge 170 ] && [ "$g" -ge 130 ] && [ "$g" -le 190 ] && [ "$b" -le 110 ]
}

# The station type whose game the board shows, told by what only that game draws: the fitting room's rails over
# both racks (each 106 pixels above its rack's middle), the hair chair's two arrow plates (left of each arrow); any
# other game is told as "other".
station_game_shown() {
    local x y x2 y2
    read -r x y < <(playfield_sprite "Torso Game" TopRack)
    read -r x2 y2 < <(playfield_sprite "Torso Game" BottomRack)
    if is_gold "$x" $((y - 106)) && is_gold "$x2" $((y2 - 106)); then
        echo "Fitting Room"
        return
    fi
    read -r x y < <(playfield_sprite "Hair Game" Previous)
    read -r x2 y2 < <(playfield_sprite "Hair Game" Next)
    if is_gold $((x - 30)) $((y - 10)) && is_gold $((x2 - 30)) $((y2 - 10)); then
        echo "Hair Chair"
        return
    fi
    echo other
}

# The day's tip on the wall: its box's dark plate, looked at inside its bottom left corner, clear of the text.
shows_day_tip() {
    local x y r g b
    read -r x y < <(sed -n 's/^[ \t]*Positon=\([0-9]*\),\([0-9]*\).*/\1 \2/p' "$resources/Tips Overlay.FOO" | head -n 1)
    read -r r g b < <(pixel $((x + 8)) $((y + 62)))
    [ "$r" -le 110 ] && [ "$g" -le 75 ] && [ "$b" -le 85 ] && [ "$r" -gt "$g" ]
}

shows_end_of_day() {
    is_plaque "$day_continue_x" "$day_continue_y" && is_plaque "$day_replay_x" "$day_replay_y"
}

shows_map() {
    is_plaque "$map_play_x" "$map_play_y" && is_plaque "$week_menu_x" "$week_menu_y" &&
        is_plaque "$map_story_x" "$map_story_y"
}

# The options' plaques; the one with the keyboard's focus shows lit, so three of the five tell.
shows_options() {
    count_plaques "Options Menu Overlay" AudioOptions DisplayOptions Help Credits Done -ge 3
}

# The store's Open The Shop plaque, looked at left of its long caption, which fills the narrow plaque but for its ends
# (is_plaque looks 60 pixels left of the point it is given: 78 left of the plaque's middle).
shows_store() {
    is_plaque $((store_open_x - 18)) $((store_open_y - 12))
}

# Leaves the end of a day for the map, paging through a story that comes between. The map's Story and Play plaques
# stand where the board's Play Again and Continue stood, so a map caught while it comes in (or with Play lit under
# the pointer) can pass for the board: Continue is pressed again only when the board has had time to take the last
# press, and the pointer is taken off the plaques, so that a busy machine does not start the next day from the map.
continued_at=-100
map_after_day() {
    shows_map && return 0
    if shows_end_of_day; then
        [ $((SECONDS - continued_at)) -ge 10 ] || return 1
        click "$day_continue_x" "$day_continue_y"
        continued_at=$SECONDS
        rest_pointer
        sleep 1.5
    else
        story_or_hud >/dev/null || true
    fi
    return 1
}

# From the map: the day of that index, through the store when the day opens it, into play. False when the day's
# HUD does not come.
open_day() {
    local x y
    read -r x y < <(day_button "$1")
    click "$x" "$y"
    sleep 1
    click "$map_play_x" "$map_play_y"
    try_until 60 store_or_hud
}

store_or_hud() {
    if shows_store; then
        # The store's first visit counts two seconds before it takes clicks.
        sleep 3
        click "$store_open_x" "$store_open_y"
        sleep 2
        return 1
    fi
    story_or_hud
}

# --- Playing a day -----------------------------------------------------------------------------------------------

# The floor of the day in play: its stations, each "type<TAB>station x y<TAB>spot x y".
floor_stations() {
    local type x y dx dy
    while IFS=$'\t' read -r type place; do
        read -r x y <<<"$place"
        read -r dx dy < <(stand_offset "$type")
        printf '%s\t%s %s\t%s %s\n' "$type" "$x" "$y" $((x + dx)) $((y + dy))
    done < <(shop_stations "$1")
}

# The spot of the floor's first station of the type: "x y".
spot_of() {
    awk -F '\t' -v type="$2" '$1 == type { print $3; exit }' <<<"$1"
}

# The customers at the register are paid: a click on each the shopkeeper walks to.
take_payments() {
    local type place spot x y
    while IFS=$'\t' read -r type place spot; do
        case "$type" in Cash\ Register*) ;; *) continue ;; esac
        read -r x y <<<"$spot"
        if customer_at "$x" "$y"; then
            click "$x" "$y"
            sleep 0.5
            capture
        fi
    done <<<"$1"
}

# Plays the fitting room's or the hair chair's game to its end as a player who does not know the answer: each
# choice in turn, then OK, until the board closes. False when it stays open.
finish_choice_game() {
    local station="$1" playfield choice ok_x ok_y x y tries
    read -r ok_x ok_y < <(playfield_sprite "${2}" OK)
    case "$station" in
    "Fitting Room")
        for choice in Option1 Option2 Option3 Option4 Option1 Option2 Option3 Option4; do
            read -r x y < <(playfield_sprite "$2" "$choice")
            click "$x" "$y"
            sleep 1.2
            click "$ok_x" "$ok_y"
            sleep 2
            capture
            shows_station_game || return 0
            declare -F on_wrong_choice >/dev/null && on_wrong_choice "$station"
        done
        ;;
    "Hair Chair")
        read -r x y < <(playfield_sprite "$2" Next)
        for tries in 1 2 3 4 5 6; do
            click "$ok_x" "$ok_y"
            sleep 2
            capture
            shows_station_game || return 0
            declare -F on_wrong_choice >/dev/null && on_wrong_choice "$station"
            click "$x" "$y"
            sleep 1
        done
        ;;
    esac
    capture
    ! shows_station_game
}

# The cell of the bin to click to wash a group of three or more alike, "column row", or nothing when the bin shows
# no such group. Each cell's colour is its picture's mean (a return of one kind has the same mean wherever it lies,
# a little darker or lighter with the bin's light from row to row); an empty cell shows the bin's pale blue. Of the
# groups of alike cells side by side, the one reaching highest is chosen: a pile at the top fills the bin, and the
# fitting room's game waits until it is lowered.
bin_group() {
    convert "$shot" -crop "154x264+$1+$2" +repage -scale '7x12!' txt:- | awk '
        function alike(a, b) {
            return (r[a] - r[b]) ^ 2 < 100 && (g[a] - g[b]) ^ 2 < 100 && (bl[a] - bl[b]) ^ 2 < 100
        }
        NR > 1 {
            split($1, p, /[,:]/); gsub(/[()]/, "", $2); split($2, v, ",")
            k = p[2] * 7 + p[1]; r[k] = v[1]; g[k] = v[2]; bl[k] = v[3]
            empty[k] = g[k] > r[k] + 25 && bl[k] > g[k] + 15
        }
        END {
            for (row = 0; row <= 11; ++row)
                for (col = 0; col < 7; ++col) {
                    start = row * 7 + col
                    if (empty[start] || seen[start]) continue
                    n = 0; top = 0; stack[top++] = start; seen[start] = 1
                    while (top > 0) {
                        k = stack[--top]; ++n
                        split((k % 7 > 0 ? k - 1 : -1) " " (k % 7 < 6 ? k + 1 : -1) " " (k - 7) " " (k + 7), next_to, " ")
                        for (i = 1; i <= 4; ++i) {
                            m = next_to[i] + 0
                            if (m < 0 || m >= 84 || seen[m] || empty[m] || !alike(k, m)) continue
                            seen[m] = 1; stack[top++] = m
                        }
                    }
                    if (n >= 3) { print col, row; exit }
                }
        }'
}

# Washes returns out of the washing machine's bin, where the floor has one, as a player does between customers:
# clicks on a group of three or more alike, again and again as the returns above fall into the gaps, until no
# group shows (the later days send returns fast, and the fitting room's game waits for room in the bin).
# The bin's cells hang 10 and 56 pixels from the machine's position, 7 across and 12 down, 22 pixels square.
clear_the_bin() {
    local washer wx wy col row tries
    washer="$(playfield_sprites "$1" | awk -F '\t' '$1 == "Washing Machine" { print $2; exit }')"
    [ -n "$washer" ] || return 0
    read -r wx wy <<<"$washer"
    for tries in 1 2 3 4 5 6 7 8; do
        capture
        read -r col row < <(bin_group $((wx + 10)) $((wy + 56))) || return 0
        click $((wx + 10 + 11 + 22 * col)) $((wy + 56 + 11 + 22 * row))
        sleep 0.6
    done
}

# Whether the fitting room's racks hold costumes: a rack's middle shows a costume, not the felt behind it.
racks_hold_costumes() {
    local r g b
    read -r r g b < <(pixel 660 260)
    ! { [ "$r" -le 70 ] && [ "$g" -ge 60 ] && [ "$g" -le 110 ] && [ "$g" -gt $((r + 20)) ]; }
}

# The station games' boards, by station type.
game_playfield() {
    case "$1" in
    "Fitting Room") echo "Torso Game" ;;
    "Hair Chair") echo "Hair Game" ;;
    "Make-Up Table") echo "Face Game" ;;
    "Measuring Mirror") echo "Measurements Game" ;;
    "Sewing Table") echo "Alterations Game" ;;
    esac
}

# The floor's stations a customer at a station of the type (or on a chair) may be carried to next, in the order
# customers visit them (the station options' order): "type<TAB>station x y<TAB>spot x y" a line. Only the games the
# tour plays through (the fitting room's and the hair chair's), the wanted one and the till are on the way: a
# customer who wants none of the games left goes to pay rather than keep her station from the next.
stations_after() {
    local stations="$1" from="$2" wanted="$3" next passed=0
    [ "$from" = Waiting ] && passed=1
    while read -r next; do
        case "$next" in "Fitting Room" | "Hair Chair" | "$wanted" | "Cash Register") ;; *) continue ;; esac
        if [ "$passed" = 1 ]; then
            awk -F '\t' -v type="$next" '$1 == type' <<<"$stations"
        fi
        [ "$next" = "$from" ] && passed=1
    done < <(sed -n 's/^[ \t]*Station Order=\(.*[^\r]\)\r*$/\1/p' "$resources/Station Options.Object.txt")
}

# A customer at a station who waits for the shopkeeper to serve her: the bell in her thought bubble, which hangs a
# little right of her row of hearts.
waits_for_service() {
    local r g b
    read -r r g b < <(pixel $(($1 + 33)) $(($2 - 97)))
    [ $(((r - 200) * (r - 200) + (g - 160) * (g - 160) + (b - 72) * (b - 72))) -le 300 ]
}

# Whether a station's game shows; while it does not, the bin is washed, since the fitting room's game waits for
# room in a full bin.
game_or_wash() {
    shows_station_game && return 0
    clear_the_bin "$1"
    return 1
}

# Serves the day's customers as a player would until a customer sits in the game of the station type wanted; the
# games of the stations on the way, the fitting room's and the hair chair's, are played through, and customers are
# carried to no other station, since the tour cannot play the other games through. Answers true with the wanted
# game on the screen, false when it did not come within the seconds given. A hook may take pictures on the way:
# `on_game TYPE` runs as each game opens, `on_floor` at each round on the floor.
play_to_game() {
    local floor="$1" wanted="$2" seconds="$3"
    local stations deadline type place spot x y to_type to_place to_spot tx ty moved served
    stations="$(floor_stations "$floor")"
    deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended (see $work/game.log)"
        capture
        # The shopkeeper serves the stations in the order they were clicked, so the game is told by its look.
        if shows_station_game; then
            sleep 1.5
            capture
            served="$(station_game_shown)"
            [ "$served" = other ] && served="$wanted"
            declare -F on_game >/dev/null && on_game "$served"
            [ "$served" = "$wanted" ] && return 0
            finish_choice_game "$served" "$(game_playfield "$served")" || return 1
            continue
        fi
        declare -F on_floor >/dev/null && on_floor
        take_payments "$stations"
        clear_the_bin "$floor"
        moved=0
        # Each customer found waiting at a station she is done with, or else on a chair, is carried on to the next
        # station she may want; a station she does not want sends her back. Those further on go first, so that one
        # customer reaches the wanted station before the shop empties.
        while IFS=$'\t' read -r type place spot; do
            case "$type" in Cash\ Register*) continue ;; esac
            read -r x y <<<"$spot"
            capture
            customer_at "$x" "$y" || continue
            if waits_for_service "$x" "$y"; then
                # A click that did not reach her (the window busy) is made again.
                click "$x" $((y - 20))
                try_until 20 game_or_wash "$floor" || true
                moved=1
                break
            fi
            while IFS=$'\t' read -r to_type to_place to_spot; do
                case "$to_type" in Waiting | Cash\ Register\ * | "$type") continue ;; esac
                read -r tx ty <<<"$to_spot"
                capture
                customer_at "$tx" "$ty" && continue
                # She is let go over the middle of the station's picture, where it takes her.
                drag "$x" $((y - 20)) ${to_place% *} ${to_place#* }
                sleep 1.5
                capture
                if customer_at "$tx" "$ty" && ! customer_at "$x" "$y"; then
                    moved=1
                    # She is at the station: a click there sends the shopkeeper to serve her, and the station's
                    # game opens once he is there; at the till he takes her money.
                    click "$tx" $((ty - 20))
                    [ "$to_type" = "Cash Register" ] || try_until 30 game_or_wash "$floor" || true
                    break
                fi
            done < <(stations_after "$stations" "$type" "$wanted")
            [ "$moved" = 1 ] && break
        done < <(awk -F '\t' '$1 != "Waiting"' <<<"$stations"; awk -F '\t' '$1 == "Waiting"' <<<"$stations")
        [ "$moved" = 1 ] || sleep 1
    done
    return 1
}

# --- The places of the tour --------------------------------------------------------------------------------------

mapfile -t chairs < <(shop_stations | awk -F '\t' '$1 == "Waiting" { print $2 }')
read -r chair_x chair_y <<<"${chairs[0]}"
shop="$(floor_stations "Costume Shop")"
read -r fitting_x fitting_y < <(spot_of "$shop" "Fitting Room")
read -r till_x till_y < <(spot_of "$shop" "Cash Register")

# Part one: a new player.
part_one() {
    start_game
    if try_until 60 shows_something; then
        sleep 0.5
        picture 01-splash "The splash as the game starts"
    else
        missed 01-splash "the window stayed black"
    fi
    wait_until 120 "the main menu" shows_main_menu
    sleep 1
    rest_pointer
    picture 02-main-menu "The main menu of a new game"

    click "$play_x" "$play_y"
    sleep 1.5
    xdotool type --delay 60 "Rosa"
    sleep 0.5
    picture 03-new-player "Play asks a new player's name"
    # Kids Mode's tip, which stands clear of the window's other controls.
    xdotool mousemove "$kids_mode_x" "$kids_mode_y"
    sleep 2.5
    picture 03-new-player-tip "The tip of Kids Mode on New Player, clear of the other controls"
    xdotool mousemove "$save_x" $((save_y - 120))
    sleep 0.5
    xdotool key Return
    saved() { [ -s "$folder/Stats.dat" ]; }
    try_until 10 saved || click "$save_x" "$save_y"
    wait_until 10 "the player's profile (Stats.dat)" saved

    story_page() { is_plaque "$next_x" "$next_y" || is_plaque "$skip_x" "$skip_y"; }
    if try_until 30 story_page; then
        sleep 1
        rest_pointer
        picture 04-story "The story's first page"
    else
        missed 04-story "no story page came after the new player"
    fi
    wait_until 180 "the day's HUD" story_or_hud
    sleep 1.5
    rest_pointer
    picture 05-day-start "The tutorial day as it opens, with its first hints"

    # The tutorial day, served through: each customer is carried from her chair to the fitting room, clicked there so
    # that the shopkeeper fits her costume, and clicked at the till when she comes to pay.
    took_hint=0 took_room=0 took_till=0
    deadline=$((SECONDS + 300))
    while [ "$SECONDS" -lt "$deadline" ]; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the tutorial day (see $work/game.log)"
        capture
        shows_end_of_day && break
        if customer_at "$till_x" "$till_y"; then
            if [ "$took_till" = 0 ]; then
                rest_pointer
                picture 08-till "A dressed customer waits at the till to pay, the coin in her bubble"
                took_till=1
            fi
            if [ "$took_till" = 1 ]; then
                # The first sale's takings rise over the till with the day's word under them, once the takings on
                # the HUD have changed.
                takings="$(takings_text)"
                click "$till_x" $((till_y - 20))
                rest_pointer
                paid() { [ "$(takings_text)" != "$takings" ]; }
                if try_until 15 paid; then
                    sleep 0.4
                    picture 08-till-paid "The first sale's takings and the day's word rise over the till, clear of each other"
                else
                    missed 08-till-paid "the first sale's takings did not show within 15 s"
                fi
                took_till=2
                sleep 1
            else
                click "$till_x" $((till_y - 20))
                sleep 3
            fi
            continue
        fi
        for chair in "${chairs[@]}"; do
            read -r x y <<<"$chair"
            read -r dx dy < <(stand_offset Waiting)
            customer_at $((x + dx)) $((y + dy)) || continue
            customer_at "$fitting_x" "$fitting_y" && break
            if [ "$took_hint" = 0 ]; then
                sleep 3
                rest_pointer
                picture 06-day-hint "A customer waits and the hint says what to do"
                took_hint=1
            fi
            drag "$x" $((y + dy - 20)) "$fitting_x" $((fitting_y - 20))
            sleep 1.5
            if [ "$took_room" = 0 ]; then
                rest_pointer
                picture 07-day-fitting-room "The customer in the fitting room, the bell in her bubble, and the next hint"
                took_room=1
            fi
            click "$fitting_x" $((fitting_y - 20))
            sleep 2
            break
        done
        sleep 1
    done
    [ "$took_hint" = 1 ] || missed 06-day-hint "no customer came to the chairs"
    [ "$took_room" = 1 ] || missed 07-day-fitting-room "no customer was carried to the fitting room"
    [ "$took_till" != 0 ] || missed 08-till "no customer came to the till"
    if try_until 60 shows_end_of_day; then
        try_until 20 settled || true
        rest_pointer
        picture 09-end-of-day-won "The end of a won day"
    else
        missed 09-end-of-day-won "the tutorial day did not end within five minutes"
    fi

    if try_until 120 map_after_day; then
        sleep 1.5
        rest_pointer
        picture 10-map "The town map after the first day"
        click "$week_menu_x" "$week_menu_y"
    else
        missed 10-map "the map did not follow the day"
    fi
    wait_until 60 "the main menu" main_menu_from_map
    sleep 1
    rest_pointer
    picture 11-main-menu-player "The main menu welcomes the player back"

    # The options and their windows; each toolkit window closes with Esc.
    click "$options_x" "$options_y"
    wait_until 10 "the options" shows_options
    rest_pointer
    picture 12-options "Options"
    click "$sound_x" "$sound_y"
    sleep 1.5
    rest_pointer
    picture 13-options-sound "Options, Sound"
    xdotool key Escape
    wait_until 10 "the options after Sound" shows_options
    click "$display_x" "$display_y"
    sleep 1.5
    rest_pointer
    picture 14-options-display "Options, Display"
    xdotool key Escape
    wait_until 10 "the options after Display" shows_options
    click "$help_x" "$help_y"
    sleep 1.5
    rest_pointer
    picture 15-help-1 "Help, its first page: customers"
    local page caption
    for page in 2 3 4 5 6; do
        case "$page" in
            2) caption="what the pictures in a customer's bubble ask for" ;;
            3) caption="how each station's game is played" ;;
            4) caption="what each special return in the washing machine's bin does" ;;
            5) caption="money" ;;
            6) caption="the store" ;;
        esac
        click "$help_next_x" "$help_next_y"
        sleep 1.5
        rest_pointer
        picture "15-help-$page" "Help, page $page: $caption"
    done
    click "$help_continue_x" "$help_continue_y"
    wait_until 10 "the options after Help" shows_options
    click "$credits_x" "$credits_y"
    # The credits scroll up from the bottom: a few seconds bring their first lines to the middle.
    sleep 9
    rest_pointer
    picture 18-credits "The credits"
    xdotool key Escape
    wait_until 10 "the options after the credits" shows_options
    click "$options_done_x" "$options_done_y"
    wait_until 10 "the main menu after the options" shows_main_menu

    click "$change_player_x" "$change_player_y"
    sleep 1.5
    rest_pointer
    picture 19-change-player "Change Player"
    xdotool key Escape
    wait_until 10 "the main menu after Change Player" shows_main_menu

    # Dress-up: the wardrobe, its hair tab, a hair put on the first mannequin (a man's), and the face tab.
    click "$dress_up_x" "$dress_up_y"
    sleep 2
    rest_pointer
    picture 20-dress-up "Dress-up: the wardrobe"
    read -r x y < <(playfield_sprite "Main Menu" Hair)
    click "$x" "$y"
    sleep 1.5
    rest_pointer
    picture 21-dress-up-hair "Dress-up: the hair tab"
    read -r x y < <(playfield_sprite "Main Menu" "Wardrobe Dreadlocks")
    click "$x" "$y"
    sleep 1.5
    rest_pointer
    picture 22-dress-up-hair-worn "Dress-up: a hair put on"
    read -r x y < <(playfield_sprite "Main Menu" Face)
    click "$x" "$y"
    sleep 1.5
    rest_pointer
    picture 23-dress-up-face "Dress-up: the face tab"
    click "$done_dressing_x" "$done_dressing_y"
    wait_until 10 "the main menu after dress-up" shows_main_menu
    quit_from_main_menu
}

# The pause menu over whatever the day shows, then the day is stopped and the map comes back.
stop_the_day() {
    capture
    if shows_end_of_day; then
        # The day has run out by itself.
        wait_until 120 "the map after the day" map_after_day
        sleep 1
        return 0
    fi
    xdotool key Escape
    wait_until 20 "the pause menu" shows_pause_menu
    if [ -n "${1:-}" ]; then
        sleep 0.5
        rest_pointer
        picture "$1" "The pause menu"
        # Start Over asks first, on the game's own board; Esc keeps playing and goes back to the pause menu.
        click "$start_over_x" "$start_over_y"
        sleep 1.5
        rest_pointer
        picture "$1-start-over" "The pause menu's Start Over asks before the day starts again"
        xdotool key Escape
        wait_until 20 "the pause menu after Keep Playing" shows_pause_menu
    fi
    click "$close_shop_x" "$close_shop_y"
    sleep 1.5
    click "$stop_playing_x" "$stop_playing_y"
    wait_until 60 "the map after a stopped day" shows_map
    sleep 1
}

# Pictures of the fitting room's game and of its hint after a wrong choice, the first time each comes.
took_fitting=0 took_fitting_hint=0
on_game() {
    if [ "$1" = "Fitting Room" ] && [ "$took_fitting" = 0 ]; then
        rest_pointer
        picture 27-fitting-game "The fitting room's game the first time, with its hint"
        took_fitting=1
    fi
}
on_wrong_choice() {
    if [ "$1" = "Fitting Room" ] && [ "$took_fitting_hint" = 0 ] && racks_hold_costumes; then
        rest_pointer
        picture 28-fitting-game-hint "The fitting room's game after a wrong choice, with its hint"
        took_fitting_hint=1
    fi
}
# Two customers on the waiting chairs, the first time both sit there.
took_chairs=0
on_floor() {
    local chair x y dx dy full=0
    [ "$took_chairs" = 0 ] || return 0
    read -r dx dy < <(stand_offset Waiting)
    for chair in "${chairs[@]}"; do
        read -r x y <<<"$chair"
        customer_at $((x + dx)) $((y + dy)) && full=$((full + 1))
    done
    if [ "$full" -ge 2 ]; then
        rest_pointer
        picture 29-waiting-chairs "Two customers on the waiting chairs, their hearts and wishes over them"
        took_chairs=1
    fi
}

# The picture of a station's game as it opens.
picture_as_it_opens() {
    rest_pointer
    picture "$@"
}

# Opens the day of that index from the map and serves its customers until one sits in the game of the station type
# wanted, for a picture of it (taken by the command given, picture_as_it_opens by default); then stops the day.
play_station_day() {
    local day="$1" floor="$2" station="$3" name="$4" caption="$5" seconds="$6" take="${7:-picture_as_it_opens}"
    if ! open_day "$day"; then
        missed "$name" "the day did not open"
    elif play_to_game "$floor" "$station" "$seconds"; then
        "$take" "$name" "$caption"
    else
        missed "$name" "no customer came to the ${station}'s game"
    fi
    stop_the_day
}

# Part two: a player who has won the first nine days, so that every day opens from the map.
part_two() {
    python3 "$root/tools/make_profile.py" Rosa 9 "$folder/Stats.dat"
    start_game
    wait_until 120 "the main menu" shows_main_menu
    click "$play_x" "$play_y"
    wait_until 30 "the town map" shows_map
    sleep 1
    rest_pointer
    picture 24-map-late "The town map of a player nine days on"

    # Market Day: the store opens before it; then the hair chair's game.
    read -r x y < <(day_button 2)
    click "$x" "$y"
    sleep 1
    click "$map_play_x" "$map_play_y"
    if try_until 30 shows_store; then
        # The store's first visit counts two seconds, then its tutorial shows.
        sleep 3.5
        rest_pointer
        picture 25-store "The store"
        # A station under the pointer, with nothing chosen yet, names its offer in the hover window.
        xdotool mousemove "$fitting_x" $((fitting_y - 40))
        sleep 1.5
        picture 25-store-hover "The store's hover window over the fitting room: the name of its offer"
        click "$fitting_x" $((fitting_y - 40))
        sleep 1.5
        rest_pointer
        picture 26-store-offer "The store's offer for the fitting room"
        # Bought, the curtain may be sold back: the Sell tag under the fitting room (at the slot's offset from the
        # station's bottom left corner, 68 pixels below the spot where the shopkeeper stands) opens the sale, which
        # names what is sold and what comes back. The sale is made, so that the day goes on as it would have.
        click "$store_buy_x" "$store_buy_y"
        sleep 1.5
        click $((fitting_x - 14)) $((fitting_y + 68))
        sleep 1.5
        rest_pointer
        picture 26-store-sale "The store's sale of the curtain bought for the fitting room: what is sold and what comes back"
        click "$store_sell_x" "$store_sell_y"
        sleep 1.5
        click "$store_open_x" "$store_open_y"
    else
        missed 25-store "the store did not open before Market Day"
        missed 26-store-offer "the store did not open before Market Day"
        missed 26-store-sale "the store did not open before Market Day"
    fi
    if try_until 60 store_or_hud && play_to_game "Costume Shop Hair Chair" "Hair Chair" 300; then
        rest_pointer
        picture 30-hair-game "The hair chair's game the first time, with its hint"
        stop_the_day 31-pause
    else
        missed 30-hair-game "no customer came to the hair chair's game"
        missed 31-pause "the hair chair's game did not come"
        stop_the_day
    fi

    # Rainy Wednesday: the returns come back to the washing machine's bin, where the player clears them.
    if open_day 3; then
        sleep 25
        read -r x y < <(playfield_sprite "Costume Shop Laundry" "Washing Machine")
        try_until 20 settled || true
        rest_pointer
        picture 32-returns-game "The returns bin by the washing machine"
        # The returns game played: clicks on the bin's lower cells wash the groups of three or more alike away.
        for _ in 1 2 3 4; do
            clear_the_bin "Costume Shop Laundry"
        done
        sleep 1.5
        rest_pointer
        picture 32-returns-game-washed "The returns bin after a few groups were washed away"
        stop_the_day
    else
        missed 32-returns-game "Rainy Wednesday did not open"
    fi

    # Dress Rehearsal opens with the day's tip, which stands on the wall for the day's first seconds.
    if open_day 4; then
        rest_pointer
        if try_until 10 shows_day_tip; then
            picture 33-day-tip "A day opens with its tip on the wall, clear of the stations and the chairs"
        else
            missed 33-day-tip "the day's tip did not show as Dress Rehearsal opened"
        fi
    else
        missed 33-day-tip "Dress Rehearsal did not open"
    fi
    stop_the_day

    # Carnival Eve: the measuring mirror, the first station of a customer who wants it.
    play_station_day 6 "Costume Shop Mirror" "Measuring Mirror" 34-measurements-game "The measuring mirror's game the first time, with its hint" 360

    # A lost day: Opening Day with its customers left waiting until they all walk out.
    if open_day 1 && try_until 480 shows_end_of_day; then
        try_until 20 settled || true
        rest_pointer
        picture 36-end-of-day-lost "The end of a lost day"
        wait_until 120 "the map after the lost day" map_after_day
    else
        missed 36-end-of-day-lost "Opening Day did not end within eight minutes"
    fi

    # The editors: F6 in a day opens the level editor on it, with its palette at the screen's bottom left; the
    # palette's Level Properties opens the object editor on the level.
    if open_day 1; then
        sleep 2
        xdotool key F6
        sleep 4
        rest_pointer
        picture 37-level-editor "The level editor"
        click "$level_properties_x" "$level_properties_y"
        sleep 2
        rest_pointer
        picture 38-object-editor "The object editor on the level's properties"
    else
        missed 37-level-editor "Opening Day did not open for the editor"
        missed 38-object-editor "Opening Day did not open for the editor"
    fi
    # The pictures taken on the way may come on any of the part's days.
    [ "$took_fitting" = 1 ] || missed 27-fitting-game "no customer came to the fitting room's game"
    [ "$took_fitting_hint" = 1 ] || missed 28-fitting-game-hint "no wrong choice showed the fitting room's hint"
    [ "$took_chairs" = 1 ] || missed 29-waiting-chairs "the waiting chairs were never both taken"
}

# Ends the game still running from an earlier part (whose editors may be open, or whose day is in play): ended, not
# quit.
end_running_game() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid"
        wait "$game_pid" 2>/dev/null || true
    fi
    game_pid=""
}

# Part three: a player nine days on who chose Kids mode in the profile dialog, whose customers never walk out. The
# make-up table comes after the fitting room and the hair chair, and a sewing table after the fitting room with the
# returns bin beside it to keep clear: the tour's scripted player, driving the window from outside, plays through the
# games before them too slowly for a customer of the standard difficulty to wait for it.
part_three() {
    # The editors of part two are still open.
    end_running_game
    # The pictures part two takes on the way are not taken again.
    unset -f on_game on_wrong_choice on_floor
    python3 "$root/tools/make_profile.py" Pip 9 "$folder/Stats.dat" --kids
    start_game
    wait_until 120 "the main menu" shows_main_menu
    click "$play_x" "$play_y"
    wait_until 30 "the town map" shows_map
    sleep 1
    play_station_day 4 "Costume Shop Make-Up" "Make-Up Table" 33-make-up-game "The make-up table's game" 600
    play_station_day 7 "Costume Shop Sewing Room" "Sewing Table" 35-alterations-game \
        "The sewing table's game, the seam cut halfway" 600 picture_mid_cut
}

# The sewing table's game mid-play: the scissors pressed at the seam's start and held along the dashed line to its
# middle, where the picture is taken before they are let go. The seam runs from the board's First Cut X along the
# middle of its band (the canvas's Top and Bottom).
picture_mid_cut() {
    local board="$resources/Playfields/Alterations Game.Playfield.txt" first top bottom x y
    first="$(sed -n 's/^[ \t]*First Cut X=\([0-9]*\).*/\1/p' "$board" | head -n 1)"
    top="$(sed -n 's/^[ \t]*Top=\([0-9]*\).*/\1/p' "$board" | head -n 1)"
    bottom="$(sed -n 's/^[ \t]*Bottom=\([0-9]*\).*/\1/p' "$board" | head -n 1)"
    y=$(((top + bottom) / 2))
    xdotool mousemove $((first + 10)) "$y"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.2
    # Short steps: the scissors cut only up to a scissor length ahead of the cut.
    for ((x = first + 25; x <= first + 320; x += 15)); do
        xdotool mousemove "$x" "$y"
        sleep 0.08
    done
    sleep 1
    picture "$@"
    xdotool mouseup 1
}

# --- The reports of a start that cannot go on ---------------------------------------------------------------------

# The window of the report box with the caption, in `report_window`: the system's dialog (an X window of its own,
# drawn by SDL, which carries neither the game's process id nor a class, so xdotool's search passes it by), or the
# small window of the game's own that a refused copy shows where the dialog cannot.
report_window_named() {
    report_window="$(xwininfo -name "$1" 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')"
    [ -n "$report_window" ]
}

# Whether the copy whose log is given shows the report with the caption: in a window of that name, or drawn in the
# game's own window, which writes the caption and text to the log once the box is up.
shows_report() {
    report_window_named "$1" && return 0
    report_window=""
    grep -q "^$1: " "$2" 2>/dev/null
}

# Starts the game of the folder given beside whatever runs, waits for its report box of the caption and takes the
# whole screen with the box as NAME.png; then answers the box with Return, as a player would, and the copy ends.
report_picture() {
    local copy="$1" caption="$2" name="$3" log="$work/$3.log" pid deadline status=0 shown=0
    start_display
    launch_game "$copy" "$log"
    pid=$launched_pid
    deadline=$((SECONDS + 120))
    while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
        if shows_report "$caption" "$log"; then
            shown=1
            break
        fi
        sleep 0.5
    done
    if [ "$shown" = 1 ]; then
        # The dialog draws itself a moment after it is mapped.
        sleep 1.5
        rest_pointer
        import -silent -window root "png:$shot" 2>/dev/null || true
        keep_picture "$name" "$4"
        # The box takes the keyboard: its own window where it has one (the virtual display has no window manager to
        # give it), else the game's window, which it is drawn in.
        if [ -n "$report_window" ]; then
            xdotool windowfocus "$report_window"
        else
            xdotool mousemove 512 384
        fi
        sleep 0.3
        xdotool key Return
    else
        missed "$name" "no box \"$caption\" came (see $log)"
    fi
    deadline=$((SECONDS + 15))
    while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.5
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$script: the copy showing \"$caption\" did not end on Return; it is ended" >&2
        kill "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || status=$?
    launched_pid=""
    echo "$script: the copy showing \"$caption\" ended with status $status"
}

# Part four: the boxes of a start that cannot go on. A content file emptied, as a crash or a failed copy may leave
# it (in a copy of the data of its own, so the tour's data stays whole); a folder without the game's data; and a
# second copy started while the game runs, which the instance lock refuses.
part_four() {
    end_running_game
    local copy="$work/damaged"
    copy_game "$copy"
    cp -r "$root/data" "$copy/Data"
    : >"$copy/Data/Resources/Main Menu Overlay.FOO"
    report_picture "$copy" "Fatal Error" 39-report-damaged-file \
        "An emptied content file: the box names the file and what is wrong in it"
    copy="$work/no-data"
    copy_game "$copy"
    report_picture "$copy" "Game Data Not Found" 40-report-no-data \
        "A game without its data: the box says so and where the game looked"
    start_game
    wait_until 120 "the main menu" shows_main_menu
    report_picture "$folder" "Program Already Running" 41-report-second-copy \
        "A second copy started while the game runs is refused"
    # The box took the keyboard; with no window manager to hand it back, the running game takes it again as a click
    # on its window would give it.
    xdotool windowfocus "$window"
    sleep 1
    capture
    shows_main_menu || missed 41-report-second-copy "the running game left its main menu"
    quit_from_main_menu
}

# --- The tour ----------------------------------------------------------------------------------------------------

# Takes the pictures of the parts asked for, then writes the index of the pictures taken.
main() {
    parts="1 2 3 4"
    if [ "${1:-}" = --part ]; then
        parts="${2:?usage: scripts/take-tour.sh [--part 1|2|3|4] [folder]}"
        shift 2
    fi
    pictures="$(realpath -m "${1:-$root/docs/tour}")"

    prepare_game
    [ "$parts" != "1 2 3 4" ] || rm -rf "$pictures"
    mkdir -p "$pictures"
    [[ " $parts " != *" 1 "* ]] || part_one
    [[ " $parts " != *" 2 "* ]] || part_two
    [[ " $parts " != *" 3 "* ]] || part_three
    [[ " $parts " != *" 4 "* ]] || part_four

    # A part taken alone keeps the index's lines of the pictures it did not take.
    if [ "$parts" != "1 2 3 4" ] && [ -f "$pictures/README.md" ]; then
        local kept taken=" "
        for line in "${index_lines[@]}"; do
            name="${line#| }"
            taken+="${name%% |*} "
        done
        while IFS= read -r kept; do
            name="${kept#| [}"
            name="${name%%]*}"
            [[ "$taken" == *" $name "* ]] || index_lines+=("| $name |${kept#*.png) |}")
        done < <(grep '^| \[' "$pictures/README.md")
    fi
    mapfile -t index_lines < <(printf '%s\n' "${index_lines[@]}" | LC_ALL=C sort)
    {
        echo "# A tour of Tatterly"
        echo
        echo "Every screen a player or a game maker meets, taken from the game's real window by scripts/take-tour.sh."
        echo
        echo "| picture | screen |"
        echo "| --- | --- |"
        for line in "${index_lines[@]}"; do
            name="${line#| }"
            name="${name%% |*}"
            echo "| [$name]($name.png) |${line#| "$name" |}"
        done
    } >"$pictures/README.md"
    if [ ${#missing[@]} -gt 0 ]; then
        fail "missing pictures: ${missing[*]}"
    fi
    finished=1
}

# Sourced (to try a step by hand), the script only defines its steps.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    main "$@"
fi
