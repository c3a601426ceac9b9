#!/usr/bin/env bash
# Installs from Debian 12 what the README's commands and CI use to build, test and check the project, and the
# packages named as arguments (scripts/take-screenshot.sh names what it needs beyond these). Safe to run again.
# (The programs in tools/ that remake content name their own packages.)
set -euo pipefail

packages=(
    # the build, LLVM's linker (faster than GNU ld), the compiler cache, the layer check (python3) and the clones of
    # scripts/measure-ci.sh; clang and its sanitizers' run time build the test command's tree (the release build
    # stays with GCC), and llvm gives that run time the llvm-symbolizer that names the functions of its reports
    build-essential lld cmake ninja-build ccache pkg-config python3 git clang libclang-rt-14-dev llvm
    # the engine's libraries
    libsdl2-dev libepoxy-dev zlib1g-dev libpng-dev libjpeg62-turbo-dev libfreetype-dev libvorbis-dev libtheora-dev libagg-dev libdeflate-dev
    # the tests, and the benchmarks the test command builds (pixman: the blit benchmark's comparison; nlohmann's
    # JSON library: the object text benchmark's)
    libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev nlohmann-json3-dev
    # the tests of the real window and OpenGL device: a virtual display, Mesa's software renderer, and the XTEST
    # library through which they click and type as a person would
    xvfb libgl1-mesa-dri libxtst6
    # the X core fonts, which SDL's message boxes are drawn with: without them a box cannot show on X11 and the game
    # draws its reports in its own window instead
    xfonts-base
)
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
