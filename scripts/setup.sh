#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing, benchmarking and running Tavrel
# need, skipping those already installed. Works on a fresh machine without a display.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
    libbenchmark-dev
    fonts-arphic-uming fonts-wqy-zenhei fonts-liberation2
    xvfb xauth openbox
    xfwm4 i3 # tests/wm runs under three window managers
    x11-utils xdotool # tests/wm reads what the managers make of the windows
    libxcb1-dev # asks X11 which window manager runs; bench/startup watches for mapped windows
    desktop-file-utils dpkg-dev file
)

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
