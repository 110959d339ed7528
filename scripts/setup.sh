#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages that building and running Tavrel need, and with --tests also
# those that testing and benchmarking need, skipping those already installed. Works on a fresh
# machine without a display.
set -euo pipefail

# What building and running the program needs; qt6-wayland lets it run on Wayland alone.
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n qt6-wayland
    fonts-noto-cjk fonts-arphic-uming fonts-wqy-zenhei fonts-liberation2
)
# What the tests and benchmarks need besides (scripts/setup.sh --tests).
test_packages=(
    libbenchmark-dev
    xvfb xauth openbox xfwm4 i3 # tests/wm runs under three window managers
    weston # tests/wayland runs on a headless weston
    fcitx5 fcitx5-chinese-addons fcitx5-frontend-qt6 dbus-x11 # tests/im types through pinyin
    x11-utils xdotool # tests/wm reads what the managers make of the windows
    libxcb1-dev # tests/wm reads the stacking order; bench/startup watches for mapped windows
    desktop-file-utils dpkg-dev file
    reuse appstream lintian # check the licences, the AppStream metadata and the .deb
)
if [ "${1:-}" = --tests ]; then
    packages+=("${test_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: all packages are installed"
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=300 update -q
$sudo apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${missing[@]}"
