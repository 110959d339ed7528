// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What /proc tells about a running process: memory, CPU time and mappings.
#include "procstats.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <map>
#include <unistd.h>

namespace {

// Reads in 8 KiB chunks until fread returns 0 rather than trusting a file size, which /proc files
// report as 0; a file that cannot be opened gives an empty string, so every reader below treats a
// missing /proc entry as empty text.
std::string readFile(const std::string &path)
{
    std::string text;
    if (FILE *f = std::fopen(path.c_str(), "r")) {
        char buffer[8192];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

} // namespace

Memory readMemory(pid_t pid)
{
    const std::string text = readFile("/proc/" + std::to_string(pid) + "/smaps_rollup");
    // Each key starts with a newline so it only matches at the start of a line ("\nPss:" never
    // hits "SwapPss:"); atof skips the spaces and stops at " kB", so "\nRss:   12345 kB" gives
    // 12345, and a missing key gives -1.
    auto field = [&text](const char *name) {
        const size_t at = text.find(name);
        return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + std::strlen(name));
    };
    Memory memory;
    memory.rss = field("\nRss:");
    memory.pss = field("\nPss:");
    memory.anon = field("\nAnonymous:");
    return memory;
}

double statCpuMs(pid_t pid)
{
    const std::string text = readFile("/proc/" + std::to_string(pid) + "/stat");
    // The command name in parentheses may itself hold spaces or ')', so the fields are read after
    // the last ')': state, five %d and five %u fields are skipped, leaving utime and stime;
    // anything unreadable gives -1.
    const size_t close = text.rfind(')');
    unsigned long long user = 0, system = 0;
    if (close == std::string::npos
        || std::sscanf(text.c_str() + close + 1,
               " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user, &system)
            != 2)
        return -1;
    // Clock ticks to milliseconds, e.g. 37 ticks at 100 ticks per second give 370 ms.
    return (user + system) * 1000.0 / sysconf(_SC_CLK_TCK);
}

TaskTotals taskTotals(pid_t pid)
{
    TaskTotals totals;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *entry = readdir(d)) {
            // Skips "." and ".."; every other entry is a numeric thread id.
            if (entry->d_name[0] == '.')
                continue;
            unsigned long long run = 0, wait = 0, slices = 0;
            const std::string text = readFile(dir + "/" + entry->d_name + "/schedstat");
            // A thread that ends between readdir and the read gives empty text and is simply not
            // counted.
            if (std::sscanf(text.c_str(), "%llu %llu %llu", &run, &wait, &slices) == 3) {
                totals.runNs += run;
                totals.slices += slices;
            }
        }
        closedir(d);
    }
    return totals;
}

Mappings largestMappings(pid_t pid, size_t count)
{
    const std::string text = readFile("/proc/" + std::to_string(pid) + "/smaps");
    std::map<std::string, double> byName;
    std::string current;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // A mapping header starts with a hex address range whose '-' comes before the first space;
        // field lines such as "AnonHugePages:" may start with a hex letter but have no '-' before
        // their first space.
        const bool header = !line.empty() && std::isxdigit(static_cast<unsigned char>(line[0]))
            && line.find('-') < line.find(' ');
        if (header) {
            // address perms offset dev inode [path]
            size_t at = 0;
            // Skips five space-separated fields; `at` ends at the start of the path, or at npos
            // when the line has no path, which names the mapping "[anonymous]".
            for (int field = 0; field < 5 && at != std::string::npos; ++field)
                at = line.find_first_not_of(' ', line.find(' ', at));
            current = at == std::string::npos ? "[anonymous]" : line.substr(at);
        } else if (line.rfind("Rss:", 0) == 0) {
            // Each "Rss:" line adds to the name of the last header seen, so all mappings of one
            // file are summed.
            byName[current] += std::atof(line.c_str() + 4);
        }
    }
    Mappings sorted;
    // Pairs put the size first so that sorting in reverse gives the largest first; ties fall in
    // reverse name order.
    for (const auto &[name, kib] : byName)
        sorted.emplace_back(kib, name);
    std::sort(sorted.rbegin(), sorted.rend());
    if (sorted.size() > count)
        sorted.resize(count);
    return sorted;
}
