#!/usr/bin/env bash
# Start-up benchmark, run by hand (not by CI): our program against a bare Qt Widgets window
# with one Chinese label, started in turn on a private Xvfb with no window manager.
#   bench/startup/run.sh [rounds]        (default 9; about 36 s per round)
# The table and every run are saved in build-startup/startup-bench/result.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds="${1:-9}"
build=build-startup
out="$build/startup-bench"

./scripts/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVREL_BUILD_TESTS=OFF \
    -DTAVREL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target tavrel
mkdir -p "$out"
# The bare window links the same Qt libraries the program uses.
if [ ! "$out/bare" -nt bench/startup/bare.cpp ]; then
    # shellcheck disable=SC2046
    g++ -std=c++17 -O2 -fPIC -Wall -Wextra bench/startup/bare.cpp \
        $(pkg-config --cflags --libs Qt6Widgets) -o "$out/bare"
fi
tool=(bench/startup/startupbench.cpp bench/startup/procstats.cpp bench/startup/procstats.h)
if [ ! -e "$out/startupbench" ] || [ -n "$(find "${tool[@]}" -newer "$out/startupbench")" ]; then
    # shellcheck disable=SC2046
    g++ -std=c++17 -O2 -Wall -Wextra "${tool[@]:0:2}" $(pkg-config --cflags --libs xcb) \
        -o "$out/startupbench"
fi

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

# Xvfb picks a free display number itself and writes it to the fifo once it accepts clients.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$scratch/display" \
    >"$out/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 display <"$scratch/display"
mkdir -m 700 "$scratch/runtime"

{
    commit="$(git describe --always --dirty 2>/dev/null || echo unknown)"
    echo "start-up benchmark $(date -u '+%Y-%m-%d %H:%M UTC'), commit $commit"
    echo "Qt $(pkg-config --modversion Qt6Widgets), LANG=${LANG:-}, $(nproc) cores:" \
        "$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
    echo "Xvfb :$display, no window manager; one warm-up start of each first;" \
        "load average $(cut -d' ' -f1-3 /proc/loadavg)"
} | tee "$out/result.txt"
: >"$out/programs.log"
DISPLAY=":$display" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb \
    "$out/startupbench" --rounds "$rounds" --log "$out/programs.log" \
    "$build/tavrel" "$out/bare" > >(tee -a "$out/result.txt") &
pids+=($!)
status=0
wait "${pids[-1]}" || status=$?
exit "$status"
