#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up by phase in instructions, run by hand (not by CI): the program and the bare window,
# each started once under callgrind on a private Xvfb and ended as its first window maps.
# Instruction counts do not change with the load of the machine, so they show what a change
# to start-up was worth where the times of run.sh drown in noise.
#   bench/startup/instructions.sh
# Table in build-startup/startup-bench/instructions.txt, raw data beside it (callgrind-*.out).
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v valgrind >/dev/null || { echo "instructions.sh: needs valgrind" >&2; exit 1; }
source bench/startup/common.sh

build_all
start_display
report="$out/instructions.txt"
describe_machine "start-up instructions" | tee "$report"

# Inclusive instructions of a phase: the line of callgrind_annotate that names it.
phases=(
    "main() ::???:main ["
    "  QApplication constructor ::QApplication::QApplication("
    "  fonts: fontconfig set-up (FcInit) ::FcInit "
    "  fonts: first use (font database) ::QFontconfigDatabase::populateFontDatabase("
    "  fonts: engines (fontconfig match) ::QFontconfigDatabase::setupFontEngine("
    "  fonts: glyphs loaded (FreeType) ::FT_Load_Glyph "
    "  text shaping (HarfBuzz) ::hb_shape_full "
    "  splash Form_Load ::tavrel::start::Form_Load("
    "    pictures unpacked ::tavrel::artwork("
    "    main window constructor ::tavrel::Form1::Form1("
    "    main window Form_Load ::tavrel::Form1::Form_Load("
    "      title lists (LXBC) ::tavrel::Form1::LXBC("
    "        exam window, created hidden ::tavrel::game::game("
    "  window icon ::tavrel::applicationIcon("
    "libraries relocated at exec ::_dl_relocate_object "
)

for program in "$build/tavrel" "$out/bare"; do
    name="$(basename "$program")"
    data="$out/callgrind-$name.out"
    printf '#!/bin/sh\nexec valgrind --tool=callgrind --callgrind-out-file=%s %s\n' \
        "$data" "$program" >"$scratch/under-callgrind"
    chmod +x "$scratch/under-callgrind"
    "$out/startupbench" --starts 1 --log "$out/programs.log" "$program" >/dev/null # warm-up
    "$out/startupbench" --starts 1 --log "$out/programs.log" "$scratch/under-callgrind" \
        >/dev/null
    callgrind_annotate --inclusive=yes --threshold=100 "$data" >"$scratch/$name.txt" 2>/dev/null
done

count() { # annotate file, pattern: the largest inclusive count on a line naming the pattern
    grep -F -- "$2" "$1" | awk '{ gsub(",", "", $1); if ($1 > n) n = $1 } END { print n + 0 }'
}
declare -A totals
{
    echo
    printf '%-40s %14s %14s\n' "instructions until the first window maps" "ours" "bare"
    for program in tavrel bare; do
        totals[$program]=$(sed -n 's/^\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' \
            "$scratch/$program.txt" | tr -d ,)
    done
    printf '%-40s %14s %14s\n' "whole process" "${totals[tavrel]}" "${totals[bare]}"
    for phase in "${phases[@]}"; do
        label="${phase%%::*}"
        pattern="${phase#*::}"
        printf '%-40s %14s %14s\n' "$label" "$(count "$scratch/tavrel.txt" "$pattern")" \
            "$(count "$scratch/bare.txt" "$pattern")"
    done
} | tee -a "$report"
