#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command as a client of a private headless weston: on Wayland alone, or with the X
# display the caller has beside it when the first argument is --with-x. The user's choice of
# platform (QT_QPA_PLATFORM) is taken away, so that the program makes its own.
#   scripts/with-weston.sh build/tavrel
# Exits with 77 (a skip for CTest) when weston or Qt's Wayland plugin is not installed.
set -euo pipefail

keep_x=no
if [ "${1:-}" = --with-x ]; then
    keep_x=yes
    shift
fi
if ! command -v weston >/dev/null 2>&1; then
    echo "with-weston: weston is not installed (scripts/setup.sh --tests installs it); skipping"
    exit 77
fi
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
    echo "with-weston: Qt's Wayland plugin is not installed (qt6-wayland); skipping"
    exit 77
fi

work=$(mktemp -d)
chmod 700 "$work"
weston_pid=""
finish() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

export XDG_RUNTIME_DIR="$work"
weston --backend=headless-backend.so --socket=tavrel-wayland --idle-time=0 \
    --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$work/tavrel-wayland" ] && break
    sleep 0.1
done
if [ ! -S "$work/tavrel-wayland" ]; then
    echo "with-weston: weston did not start" >&2
    cat "$work/weston.log" >&2
    exit 1
fi

export WAYLAND_DISPLAY=tavrel-wayland
unset QT_QPA_PLATFORM
if [ "$keep_x" = no ]; then
    unset DISPLAY
    export TAVREL_EXPECT_PLATFORM=wayland
else
    export TAVREL_EXPECT_PLATFORM=xcb
fi
"$@"
