#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up benchmark, run by hand (not by CI): our program against a bare Qt Widgets window
# with one Chinese label, started in turn on a private Xvfb with no window manager.
#   bench/startup/run.sh [rounds]        (default 9; about 36 s per round)
# The table and every run are saved in build-startup/startup-bench/result.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds="${1:-9}"
source bench/startup/common.sh

build_all
start_display
describe_machine "start-up benchmark" | tee "$out/result.txt"
echo "one warm-up start of each first" | tee -a "$out/result.txt"
: >"$out/programs.log"
"$out/startupbench" --rounds "$rounds" --log "$out/programs.log" "$build/tavrel" "$out/bare" \
    > >(tee -a "$out/result.txt") &
pids+=($!)
status=0
wait "${pids[-1]}" || status=$?
exit "$status"
