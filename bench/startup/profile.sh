#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Profiles start-up and idling with perf on a private Xvfb, run by hand (not by CI):
#   bench/startup/profile.sh [starts]       (default 5 starts of each program)
# - start-up: the program and the bare window, each started and ended as its first window
#   maps, sampled with DWARF call chains;
# - idle: the program from 7 to 17 s after exec, with the practice window open.
# Summaries go to build-startup/startup-bench/profile.txt, raw data beside it (perf-*.data).
set -euo pipefail
cd "$(dirname "$0")/../.."
starts="${1:-5}"
source bench/startup/common.sh

build_all
start_display
report="$out/profile.txt"
describe_machine "start-up profile" | tee "$report"

summarise() { # perf data file, program file name
    if command -v python3 >/dev/null; then
        perf script -F comm,pid,tid,ip,sym,dso -i "$1" 2>/dev/null |
            python3 bench/startup/perfsummary.py --program "$2"
    else
        perf report -i "$1" --no-children --sort dso,sym --stdio -g none 2>/dev/null |
            grep -v '^#' | head -40
    fi
}

record=(perf record -q -F 10000 --call-graph dwarf,32768)
for program in "$build/tavrel" "$out/bare"; do
    name="$(basename "$program")"
    echo -e "\n== start-up of $name, $starts starts, each ended as its first window maps" |
        tee -a "$report"
    "${record[@]}" -o "$out/perf-start-$name.data" -- \
        "$out/startupbench" --starts "$starts" --log "$out/programs.log" "$program" |
        tee -a "$report"
    summarise "$out/perf-start-$name.data" "$name" | tee -a "$report"
done

echo -e "\n== $(basename "$build/tavrel") idling from 7 to 17 s after exec" | tee -a "$report"
"$build/tavrel" >>"$out/programs.log" 2>&1 &
pids+=($!)
sleep 7
"${record[@]}" -o "$out/perf-idle.data" -p "${pids[-1]}" -- sleep 10
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true
unset 'pids[-1]'
summarise "$out/perf-idle.data" tavrel | tee -a "$report"
