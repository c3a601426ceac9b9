#!/usr/bin/env bash
# Installs from Debian 12 what the project builds and tests with. Safe to run again.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config git
    libsdl2-dev libepoxy-dev zlib1g-dev libpng-dev libjpeg62-turbo-dev libfreetype-dev
    libogg-dev libvorbis-dev libtheora-dev libagg-dev
    libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
    xvfb xauth mesa-utils libgl1-mesa-dri fonts-dejavu-core
)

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
