#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tavrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Summarises `perf script` output of the program (read on stdin) in a few short tables.

    perf script -F comm,pid,tid,ip,sym,dso -i FILE | perfsummary.py [--skip-comm NAME]

Every sample is charged once to the library whose code the thread was running, kernel time
going to the user-space caller that asked for it; then the inclusive share of named
activities (a sample counts for each activity anywhere on its call chain) and the program's
own functions. Samples of the process ending (it is killed once measured) are left out.
"""
import argparse
import collections
import os
import re
import sys

HEADER = re.compile(r"^(\S.*?)\s+(\d+)/(\d+)\s")
FRAME = re.compile(r"^\s+([0-9a-f]+)\s+(.*?)\s+\((.*)\)$")
OUTSIDE_MAIN = {"main", "_start", "__libc_start_main_impl", "__libc_start_call_main"}
ENDING = {"do_exit", "do_group_exit", "exit_mmap", "__x64_sys_exit_group", "get_signal"}

# Activities looked for anywhere on a call chain: (label, frame test on symbol and library).
ACTIVITIES = [
    ("fontconfig (all of it)", lambda s, d: d.startswith("libfontconfig")),
    ("  expat (XML parsing of fontconfig's files)", lambda s, d: d.startswith("libexpat")),
    ("FreeType (all of it)", lambda s, d: d.startswith("libfreetype")),
    ("  TT_RunIns (TrueType hinting bytecode)", lambda s, d: s == "TT_RunIns"),
    ("HarfBuzz (text shaping)", lambda s, d: d.startswith("libharfbuzz")),
    ("QFontDatabase / font matching", lambda s, d: "QFontDatabase" in s or "FontDatabase" in s),
    ("glyph outlines drawn as paths", lambda s, d: "addOutlineToPath" in s),
    ("glyph cache (QFontEngineFT::loadGlyph)", lambda s, d: "QFontEngineFT::loadGlyph" in s),
    ("QtSvg (parsing and rendering)", lambda s, d: d.startswith("libQt6Svg")),
    ("  SVG text elements (QSvgText)", lambda s, d: s.startswith("QSvgText")),
    ("image drawing and scaling",
     lambda s, d: re.search(r"drawImage|drawPixmap|QImage::(scaled|smoothScaled|convert)"
                            r"|qSmoothScale|qt_scale_image|QPixmap::(scaled|fromImage)", s)),
    ("QImage/QPixmap allocation and fill",
     lambda s, d: re.search(r"QImage::(QImage|fill)|QImageData::create|QPixmap::fill", s)),
    ("list filling (QListWidget and items)",
     lambda s, d: re.search(r"QListWidget|QListModel|QListView|QAbstractItemView", s)),
    ("widget painting (QWidgetRepaintManager)", lambda s, d: "RepaintManager" in s),
    ("dlopen (plugins, libraries loaded at run time)",
     lambda s, d: re.search(r"^_?dl_open|^dlopen|_dl_catch_exception", s) is not None),
    ("Qt plugin lookup (QFactoryLoader)", lambda s, d: "QFactoryLoader" in s),
    ("ld.so at exec (mapping and relocating libraries)", lambda s, d: s == "_dl_start"),
    ("lazy symbol binding (_dl_fixup)", lambda s, d: s == "_dl_fixup"),
    ("under the program's main() (at least: long chains are cut)",
     lambda s, d: s == "main" and d == "PROGRAM"),
    ("execve", lambda s, d: "execve" in s),
    ("page faults", lambda s, d: s == "asm_exc_page_fault"),
]


def samples(stream):
    comm = pid = tid = None
    frames = []
    for line in stream:
        line = line.rstrip("\n")
        header = HEADER.match(line)
        if header:
            comm, pid, tid = header.group(1), int(header.group(2)), int(header.group(3))
            frames = []
        elif line.strip() == "":
            if comm is not None:
                yield comm, pid, tid, frames
            comm = None
        else:
            frame = FRAME.match(line)
            if frame:
                frames.append((frame.group(2), frame.group(3)))
    if comm is not None:
        yield comm, pid, tid, frames


def resolved(frames, program):
    """(symbol, library base name) leaf first; inlined frames take their caller's library."""
    out = []
    pending = []
    for symbol, dso in frames:
        if dso == "inlined":
            pending.append(symbol)
            continue
        base = os.path.basename(dso)
        if base == program:
            base = "PROGRAM"
        for inlined in pending:
            out.append((inlined, base))
        pending = []
        out.append((symbol, base))
    return out


def percent(count, total):
    return f"{100.0 * count / total:5.1f} %" if total else "  -  "


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", default="tavrel", help="base name of the program's file")
    parser.add_argument("--skip-comm", default="startupbench",
                        help="the launcher, whose own process is left out")
    parser.add_argument("--top", type=int, default=15)
    args = parser.parse_args()

    launcher_pid = None
    total = ending = 0
    by_library = collections.Counter()
    by_activity = collections.Counter()
    by_leaf = collections.Counter()
    by_own = collections.Counter()
    by_thread = collections.Counter()
    for comm, pid, tid, raw in samples(sys.stdin):
        if comm == args.skip_comm and launcher_pid is None:
            launcher_pid = pid
        if pid == launcher_pid:
            continue
        frames = resolved(raw, args.program)
        if not frames:
            continue
        if any(symbol in ENDING for symbol, _ in frames):
            ending += 1
            continue
        total += 1
        by_thread[comm] += 1
        user = next((dso for _, dso in frames if dso != "[kernel.kallsyms]"), "kernel only")
        by_library[user] += 1
        leaf_symbol, leaf_dso = frames[0]
        by_leaf[f"{leaf_symbol}  [{leaf_dso}]"] += 1
        for label, test in ACTIVITIES:
            if any(test(symbol, dso) for symbol, dso in frames):
                by_activity[label] += 1
        for symbol in {s for s, d in frames if d == "PROGRAM" and s not in OUTSIDE_MAIN}:
            by_own[symbol] += 1

    print(f"{total} samples of the program ({ending} more while it was being ended, left out)")
    print("\nthreads (command names):")
    for name, count in by_thread.most_common(8):
        print(f"  {percent(count, total)}  {name}")
    print("\nwhere the time goes, by library (kernel work charged to its user-space caller):")
    for name, count in by_library.most_common(args.top):
        print(f"  {percent(count, total)}  {name}")
    print("\nactivities, inclusive (overlapping; a sample counts for each on its chain):")
    for label, _ in ACTIVITIES:
        print(f"  {percent(by_activity[label], total)}  {label}")
    print("\nhottest functions, self:")
    for name, count in by_leaf.most_common(args.top):
        print(f"  {percent(count, total)}  {name}")
    print("\nthe program's own functions, inclusive:")
    for name, count in by_own.most_common(args.top):
        print(f"  {percent(count, total)}  {name}")


if __name__ == "__main__":
    main()
