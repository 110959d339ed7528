#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with the fcitx5 input method, pinyin ready, on the caller's X display (see
# with-wm.sh), with a private session bus and a private home, so that no user's settings or
# learnt words change what pinyin offers:
#   scripts/with-wm.sh openbox scripts/with-fcitx5.sh build/tests/tst_input_method
# Exits with 77 (a skip for CTest) when fcitx5, its pinyin, its Qt 6 module, dbus-launch or
# xdotool is not installed.
set -euo pipefail

for tool in fcitx5 dbus-launch xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "with-fcitx5: $tool is not installed (scripts/setup.sh --tests installs it); skipping"
        exit 77
    fi
done
for part in fcitx5/libpinyin.so qt6/plugins/platforminputcontexts/libfcitx5platforminputcontextplugin.so; do
    if ! compgen -G "/usr/lib/*/$part" >/dev/null; then
        echo "with-fcitx5: $part is not installed (scripts/setup.sh --tests installs it); skipping"
        exit 77
    fi
done
if [ -z "${DISPLAY:-}" ]; then
    echo "with-fcitx5: needs an X display (run it inside scripts/with-wm.sh)" >&2
    exit 2
fi

work=$(mktemp -d)
fcitx_pid=""
bus_pid=""
finish() {
    for pid in $fcitx_pid $bus_pid; do
        kill "$pid" 2>/dev/null || true
    done
    if [ -n "$fcitx_pid" ]; then
        wait "$fcitx_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME/fcitx5"
# Latin first: pinyin is switched on with Ctrl+Space, as a user does.
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
PROFILE

eval "$(dbus-launch --sh-syntax)"
bus_pid=$DBUS_SESSION_BUS_PID

# Cloud pinyin would ask the network; the rest is fcitx5 as installed.
fcitx5 --disable=cloudpinyin >"$work/fcitx5.log" 2>&1 &
fcitx_pid=$!
# Loading the pinyin dictionaries takes seconds on a busy machine.
for _ in $(seq 600); do
    grep -q "Loaded addon pinyin" "$work/fcitx5.log" && break
    if ! kill -0 "$fcitx_pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if ! grep -q "Loaded addon pinyin" "$work/fcitx5.log"; then
    echo "with-fcitx5: fcitx5 did not load pinyin" >&2
    cat "$work/fcitx5.log" >&2
    exit 1
fi

export QT_IM_MODULE=fcitx
"$@"
