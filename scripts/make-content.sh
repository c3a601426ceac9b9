#!/usr/bin/env bash
# Remakes all generated content from the programs and scripts in tools/: the pictures, fonts, sounds, music, videos
# and later days' floors in data/, the window's icon, the engine's status font, the test fixtures and the fuzz
# targets' seeds. The output is committed, so a checkout builds and runs without this; after changing a tool, run
# it and commit what changed. Every tool writes the same bytes each time, so on an unchanged checkout `git status`
# shows nothing changed afterwards. Last, tools/rewrite_object_files writes every object file of data/ in the form
# the game's own writer gives it (the scripts write object files in a form of their own), the form the editors
# save in, which the test of the content's form checks.
#
# Left out: the seeds that tools/distil_fuzz_seeds.sh keeps from a libFuzzer run (what one search found with one
# compiler; they are kept as found), and the fuzz dictionary, which scripts/fuzz.sh makes in its build folder.
#
# usage: scripts/make-content.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/tools"

# The encoders the music and video tools use, and the face the status font is rendered from.
"$root/scripts/setup-debian.sh" libvorbis-dev libtheora-dev libfreetype-dev fonts-dejavu-core
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTATTERLY_TOOLS=ON -DTATTERLY_TESTS=OFF \
    -DTATTERLY_BENCH=OFF > /dev/null
cmake --build "$build" --target content_tools

# Every tool writes below the source root, its paths relative to it.
cd "$root"
tool="$build/tools"
"$tool/make_splash" data/Channel.jpg
# The video fades in from the splash picture, so it follows it.
"$tool/make_videos"
"$tool/make_sounds"
"$tool/make_status_font" /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf core/system/StatusFontGlyphs.inc
"$tool/make_jpeg_fixtures"
"$tool/make_ogg_fixture"
python3 tools/make_icon.py host/tatterly.bmp
# The profile script makes the tour's player profiles, which scripts/take-tour.sh asks of it as it plays.
for script in tools/make_*.py; do
    case "$script" in
        tools/make_icon.py | tools/make_fuzz_dictionary.py | tools/make_profile.py) ;;
        *) python3 "$script" ;;
    esac
done
# Every object file of data/ read as the game reads it and written by the game's writer, after the scripts that
# write some of them.
"$tool/rewrite_object_files"
git -C "$root" status --short
