# SPDX-FileCopyrightText: 2026 The Tavrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by run.sh and profile.sh from the project root: builds what they measure and
# starts a private X display. Every process started here is ended by its PID on exit.
build=build-startup
out="$build/startup-bench"
pids=()
scratch="$(mktemp -d)"

cleanup() {
    # Newest first: the benchmark ends the program it is running before the display goes.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# The program in Release, the bare window against the same Qt, and the measuring tool.
build_all() {
    ./scripts/setup.sh
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVREL_BUILD_TESTS=OFF \
        -DTAVREL_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$build" --target tavrel
    mkdir -p "$out"
    if [ ! "$out/bare" -nt bench/startup/bare.cpp ]; then
        # shellcheck disable=SC2046
        g++ -std=c++17 -O2 -fPIC -Wall -Wextra bench/startup/bare.cpp \
            $(pkg-config --cflags --libs Qt6Widgets) -o "$out/bare"
    fi
    local tool=(bench/startup/startupbench.cpp bench/startup/procstats.cpp
        bench/startup/procstats.h)
    if [ ! -e "$out/startupbench" ] || [ -n "$(find "${tool[@]}" -newer "$out/startupbench")" ]
    then
        # shellcheck disable=SC2046
        g++ -std=c++17 -O2 -Wall -Wextra "${tool[@]:0:2}" $(pkg-config --cflags --libs xcb) \
            -o "$out/startupbench"
    fi
}

# Xvfb with no window manager. It picks a free display number itself and writes it to the
# fifo once it accepts clients; DISPLAY then points there for everything started after.
start_display() {
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$scratch/display" \
        >"$out/xvfb.log" 2>&1 &
    pids+=($!)
    read -r -t 20 display <"$scratch/display"
    mkdir -m 700 "$scratch/runtime"
    export DISPLAY=":$display" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb
}

describe_machine() {
    local commit
    commit="$(git describe --always --dirty 2>/dev/null || echo unknown)"
    echo "$1 $(date -u '+%Y-%m-%d %H:%M UTC'), commit $commit"
    echo "Qt $(pkg-config --modversion Qt6Widgets), LANG=${LANG:-}, $(nproc) cores:" \
        "$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)," \
        "load average $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "Xvfb $DISPLAY, no window manager"
}
