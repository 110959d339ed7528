#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a private virtual screen managed by a real window manager, so that what
# the manager makes of our windows (decorations, allowed actions, stacking, placement) can be
# checked:
#   scripts/with-wm.sh openbox|xfwm4|i3 build/tavrel
# The command learns the manager's name from TAVREL_WM. Exits with 77 (a skip for CTest) when
# Xvfb, the manager or xprop is not installed.
set -euo pipefail

wm=${1:?usage: with-wm.sh openbox|xfwm4|i3 command...}
shift
for tool in Xvfb "$wm" xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "with-wm: $tool is not installed (scripts/setup.sh --tests installs it); skipping"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
stop() {
    if [ -n "$1" ]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
finish() {
    stop "$wm_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap finish EXIT

# Polls a condition up to about ten seconds.
within_10s() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
display_answers() { xprop -root -display "$DISPLAY" >/dev/null 2>&1; }
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# -displayfd lets the server pick a free display, so several runs can go on side by side. The
# number comes before the server takes connections on a busy machine: wait for an answer too.
start_xvfb() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    within_10s test -s "$work/display" || return 1
    export DISPLAY=":$(head -n 1 "$work/display")"
    within_10s display_answers
}

start_wm() {
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
    mkdir -p "$XDG_CONFIG_HOME/i3"
    case "$wm" in
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    xfwm4) xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 & ;;
    i3)
        printf 'font pango:monospace 8\n' >"$XDG_CONFIG_HOME/i3/config"
        i3 -c "$XDG_CONFIG_HOME/i3/config" >"$work/wm.log" 2>&1 &
        ;;
    *)
        echo "with-wm: unknown window manager $wm" >&2
        exit 2
        ;;
    esac
    wm_pid=$!
    # The manager announces itself on the root window once it manages the screen.
    within_10s managed
}

for attempt in 1 2 3; do
    if start_xvfb && start_wm; then
        break
    fi
    echo "with-wm: attempt $attempt to start Xvfb with $wm failed" >&2
    cat "$work/xvfb.log" "$work/wm.log" >&2 2>/dev/null || true
    stop "$wm_pid"
    stop "$xvfb_pid"
    wm_pid="" xvfb_pid=""
    if [ "$attempt" = 3 ]; then
        exit 1
    fi
done

export QT_QPA_PLATFORM=xcb TAVREL_WM="$wm"
"$@"
