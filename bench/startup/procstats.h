// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What /proc tells about a running process: memory, CPU time and mappings.
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Resident memory from /proc/PID/smaps_rollup, in KiB. PSS, and even the private part of
// file mappings, change with whatever else maps the same libraries; anonymous memory (heap,
// pixmaps, caches) is the process's own whatever runs beside it.
struct Memory {
    double rss = 0, pss = 0, anon = 0;
};
Memory readMemory(pid_t pid);

// utime + stime of /proc/PID/stat: whole process, exited threads included, 1/CLK_TCK steps.
double statCpuMs(pid_t pid);

// Summed /proc/PID/task/*/schedstat: CPU time in ns and times scheduled in. Nanosecond
// precision where clock ticks would be too coarse; threads that have ended are not counted.
struct TaskTotals {
    double runNs = 0;
    double slices = 0;
};
TaskTotals taskTotals(pid_t pid);

// Resident KiB and name of the largest mappings of /proc/PID/smaps, summed by file;
// mappings without a file are "[anonymous]".
using Mappings = std::vector<std::pair<double, std::string>>;
Mappings largestMappings(pid_t pid, size_t count);
