// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts two programs in turn on the X display in $DISPLAY and measures what a user pays:
// exec to first window mapped (from X MapNotify events, not polling), memory and CPU time
// 3 s after that, and idle CPU over a later span. Prints every run, then a table of medians.
//
//   startupbench [--rounds N] [--idle FROM:TO] [--log FILE] OURS BARE
//   startupbench --starts N [--log FILE] PROGRAM     (start-up only, e.g. under perf)
//
// The display should have no window manager and no other clients: any top-level window
// mapped while a program runs is taken as that program's.
#include "procstats.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Pid of the child being measured, 0 when none; volatile sig_atomic_t because the signal handler
// reads it.
volatile sig_atomic_t runningChild = 0;

// Kills the child so it does not outlive the benchmark on the display, then leaves with _exit and
// status 130 whichever of the three signals came, using only calls allowed in a signal handler.
void endChildAndExit(int)
{
    if (runningChild > 0)
        kill(runningChild, SIGKILL);
    _exit(130);
}

// Monotonic milliseconds, so clock changes cannot stretch or shrink any measured interval.
double nowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Times ending in Ms are milliseconds after the moment just before fork; ok is true only for a run
// that finished everything it was asked to measure.
struct Run {
    bool ok = false;
    std::string failure;
    double mapMs = 0;
    int maps = 0;
    double lastMapMs = 0;
    double cpuAtMapMs = 0; // threads alive at the map, from schedstat
    Memory memory3, memoryLate; // KiB
    double cpu3Ms = 0, cpu3TicksMs = 0;
    double idlePercent = 0, wakeupsPerSecond = 0;
    Mappings mappings3, mappingsLate;
};

struct Options {
    int rounds = 9;
    int starts = 0; // only start the program this many times, ending it when a window maps
    // With the defaults the idle span is 10 s, from 7 s to 17 s after exec.
    double idleFrom = 7, idleTo = 17; // seconds after exec
    std::string log = "/dev/null";
};

class Display {
public:
    // Exits with status 2 when DISPLAY cannot be opened, since no run could be measured.
    Display()
    {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "startupbench: cannot open the display in DISPLAY\n");
            std::exit(2);
        }
        // Close-on-exec keeps the benchmarked child from inheriting the X connection socket.
        fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // Substructure notification on the root delivers a MapNotify for every child of the root,
        // that is, every top-level window.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        sync();
    }
    ~Display() { xcb_disconnect(connection); }

    // Round trip, then drop whatever earlier runs left queued.
    void sync()
    {
        // GetInputFocus serves as a round trip: once its reply is in, all events the server
        // generated before it are queued, and the loop then throws them away.
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            free(event);
    }

    // Number of top-level windows mapped since the last call.
    int takeMaps()
    {
        int maps = 0;
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            // Masking with 0x7f drops the bit that marks events sent by another client.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // Only notifications reported through the root's substructure mask count, so
                // windows mapped inside other windows are ignored.
                if (map->event == root)
                    ++maps;
            }
            free(event);
        }
        return maps;
    }

    int fd() const { return xcb_get_file_descriptor(connection); }

private:
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
};

// Asks with SIGTERM, waits up to 2 s for the pidfd to turn readable (the process has ended), and
// otherwise, or with no pidfd at all, sends SIGKILL; waitpid then reaps it before runningChild is
// cleared.
void endProcess(pid_t pid, int pidfd)
{
    kill(pid, SIGTERM);
    pollfd exited { pidfd, POLLIN, 0 };
    if (pidfd < 0 || poll(&exited, 1, 2000) <= 0)
        kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    runningChild = 0;
    if (pidfd >= 0)
        close(pidfd);
}

// Starts `program` and follows it until the end of the idle span (or only until its first
// window maps, for a warm-up run).
Run runOnce(Display &display, const std::string &program, const Options &options, bool full)
{
    Run run;
    // Drops events left from earlier runs so that only this program's maps are counted.
    display.sync();
    // Opened per run in append mode; if the open fails the child keeps the benchmark's own stdout
    // and stderr.
    const int logFd = open(options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // Taken before fork, so fork and exec time count towards the time to first map.
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        if (logFd >= 0) {
            dup2(logFd, STDOUT_FILENO);
            dup2(logFd, STDERR_FILENO);
        }
        // The program runs with no arguments; 127 on exec failure, which the parent sees as the
        // program ending by itself, or as the 15 s map timeout when there is no pidfd.
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    if (logFd >= 0)
        close(logFd);
    if (pid < 0) {
        run.failure = std::string("fork: ") + std::strerror(errno);
        return run;
    }
    runningChild = pid;
    // -1 when pidfd_open is unavailable; the loop then cannot notice the child ending and
    // endProcess goes straight to SIGKILL.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));

    // All deadlines are absolute on the nowMs clock; with the default idle span, idleFrom is start
    // + 7000 and idleTo start + 17000.
    const double mapTimeout = start + 15000;
    const double idleFrom = start + options.idleFrom * 1000;
    const double idleTo = start + options.idleTo * 1000;
    // Stays -1 until the first map sets it, which keeps the memory sample from being taken before
    // that.
    double memoryAt = -1; // 3 s after the first map
    bool memoryDone = false, idleStarted = false;
    TaskTotals idleStart;
    for (;;) {
        const double now = nowMs();
        if (const int maps = display.takeMaps()) {
            if (run.maps == 0) {
                run.mapMs = now - start;
                run.cpuAtMapMs = taskTotals(pid).runNs / 1e6;
                memoryAt = now + 3000;
                // A warm-up or start-only run stops at the first map without counting it.
                if (!full)
                    break;
            }
            run.maps += maps;
            run.lastMapMs = now - start;
        }
        // The 15 s timeout applies only while no window has mapped.
        if (run.maps == 0 && now >= mapTimeout) {
            run.failure = "no window mapped within 15 s";
            break;
        }
        if (!memoryDone && memoryAt > 0 && now >= memoryAt) {
            run.memory3 = readMemory(pid);
            run.cpu3Ms = taskTotals(pid).runNs / 1e6;
            run.cpu3TicksMs = statCpuMs(pid);
            run.mappings3 = largestMappings(pid, 8);
            memoryDone = true;
        }
        // The idle span starts at its fixed time whether or not a window has mapped by then.
        if (!idleStarted && now >= idleFrom) {
            idleStart = taskTotals(pid);
            idleStarted = true;
        }
        // Needs the 3 s sample too, so when the first map comes late (say at 15 s with idleTo at
        // 17 s) the run goes on until the sample at 18 s.
        if (idleStarted && memoryDone && now >= idleTo) {
            const TaskTotals idleEnd = taskTotals(pid);
            const double spanS = options.idleTo - options.idleFrom;
            // Nanoseconds of CPU over the span as percent of one core: 2e7 ns over 10 s give 2e7 /
            // 1e9 / 10 * 100 = 0.2 %; 150 more slices over 10 s give 15 wakeups per second.
            run.idlePercent = (idleEnd.runNs - idleStart.runNs) / 1e9 / spanS * 100;
            run.wakeupsPerSecond = (idleEnd.slices - idleStart.slices) / spanS;
            run.memoryLate = readMemory(pid);
            run.mappingsLate = largestMappings(pid, 8);
            run.ok = true;
            break;
        }
        // Sleeps until the earliest pending deadline; a deadline already handled is turned into -1
        // and skipped, e.g. after the map at 1 s, with the sample pending at 4 s and idleFrom at 7
        // s, the next wake-up is at 4 s.
        double next = run.maps == 0 ? mapTimeout : idleTo;
        for (double deadline : { memoryDone ? -1.0 : memoryAt, idleStarted ? -1.0 : idleFrom })
            if (deadline > 0)
                next = std::min(next, deadline);
        pollfd watched[2] = { { display.fd(), POLLIN, 0 }, { pidfd, POLLIN, 0 } };
        // One extra millisecond keeps poll from waking just before the deadline and spinning; a
        // deadline already passed gives 0.
        const int waitMs = std::max(0, static_cast<int>(next - nowMs()) + 1);
        // Wakes on X events, on the child's end, or at the deadline.
        poll(watched, pidfd >= 0 ? 2 : 1, waitMs);
        if (pidfd >= 0 && (watched[1].revents & POLLIN)) {
            run.failure = "the program ended by itself";
            break;
        }
    }
    // Every path ends the child, so no run leaves a program behind on the display.
    endProcess(pid, pidfd);
    // A full run is ok only when the idle branch set it and no failure was recorded; a warm-up run
    // is ok whenever it did not fail.
    if (!run.failure.empty())
        run.ok = false;
    else if (!full)
        run.ok = true;
    return run;
}

// Start-up alone, for a profiler to record: each start ends as its first window maps.
int startOnly(Display &display, const std::string &program, const Options &options)
{
    // Stops at the first failing start with status 1.
    for (int i = 1; i <= options.starts; ++i) {
        const Run run = runOnce(display, program, options, false);
        if (!run.ok) {
            std::fprintf(stderr, "startupbench: %s: %s\n", program.c_str(), run.failure.c_str());
            return 1;
        }
        std::printf(
            "start %d: window mapped after %.1f ms, CPU %.1f ms\n", i, run.mapMs, run.cpuAtMapMs);
    }
    return 0;
}

struct Spread {
    double median = 0, low = 0, high = 0;
};

// Works on its own copy; an even count takes the mean of the middle two, e.g. 3, 1, 4, 2 sort to
// 1, 2, 3, 4 and give 2.5; an empty list gives all zeros.
Spread spread(std::vector<double> values)
{
    Spread s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.low = values.front();
    s.high = values.back();
    return s;
}

void printRun(int round, const char *name, const Run &r)
{
    if (!r.ok) {
        std::printf("round %d %-5s FAILED: %s\n", round, name, r.failure.c_str());
        return;
    }
    // Memory is read in KiB and printed in MiB.
    std::printf(
        "round %d %-5s map %6.1f ms (%d maps, last %5.0f ms)  3 s: RSS %5.1f PSS %5.1f "
        "anon %5.1f MiB CPU %5.1f ms (%4.1f at map, %3.0f ticks)  late: RSS %5.1f PSS %5.1f "
        "anon %5.1f MiB  idle %5.3f %% %5.1f wakeups/s\n",
        round, name, r.mapMs, r.maps, r.lastMapMs, r.memory3.rss / 1024, r.memory3.pss / 1024,
        r.memory3.anon / 1024, r.cpu3Ms, r.cpuAtMapMs, r.cpu3TicksMs, r.memoryLate.rss / 1024,
        r.memoryLate.pss / 1024, r.memoryLate.anon / 1024, r.idlePercent, r.wakeupsPerSecond);
    // Flushed so each run shows as soon as it ends even when stdout is a pipe or file.
    std::fflush(stdout);
}

void printMappings(const char *title, const Mappings &list)
{
    std::printf("\n%s\n", title);
    for (const auto &[kib, name] : list)
        std::printf("  %7.1f MiB  %s\n", kib / 1024, name.c_str());
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag takes the next argument only when there is one; a flag at the end becomes a
        // program name and so fails the count check, a non-number gives 0 rounds, and an
        // unreadable --idle keeps the defaults.
        if (arg == "--rounds" && i + 1 < argc)
            options.rounds = std::atoi(argv[++i]);
        else if (arg == "--idle" && i + 1 < argc)
            std::sscanf(argv[++i], "%lf:%lf", &options.idleFrom, &options.idleTo);
        else if (arg == "--log" && i + 1 < argc)
            options.log = argv[++i];
        else if (arg == "--starts" && i + 1 < argc)
            options.starts = std::atoi(argv[++i]);
        else
            programs.push_back(arg);
    }
    const size_t wanted = options.starts > 0 ? 1 : 2;
    // The rounds and idle checks apply in start-only mode too.
    if (programs.size() != wanted || options.rounds < 1 || options.idleTo <= options.idleFrom) {
        std::fprintf(stderr,
            "usage: startupbench [--rounds N] [--idle FROM:TO] [--log FILE] OURS BARE\n"
            "       startupbench --starts N [--log FILE] PROGRAM\n");
        return 2;
    }
    // Installed before any child is started, so an interrupt always ends the child.
    for (int sig : { SIGINT, SIGTERM, SIGHUP })
        std::signal(sig, endChildAndExit);

    Display display;
    if (options.starts > 0)
        return startOnly(display, programs[0], options);
    // The first program is reported as "ours", the second as "bare".
    const char *names[2] = { "ours", "bare" };
    // One unmeasured start of each warms the page cache and fontconfig's caches.
    for (int p = 0; p < 2; ++p) {
        const Run warm = runOnce(display, programs[p], options, false);
        if (!warm.ok) {
            std::fprintf(
                stderr, "startupbench: %s: %s\n", programs[p].c_str(), warm.failure.c_str());
            return 1;
        }
    }
    std::vector<Run> runs[2];
    // The two programs alternate within each round, so drift over the whole session falls on both
    // alike.
    for (int round = 1; round <= options.rounds; ++round)
        for (int p = 0; p < 2; ++p) {
            runs[p].push_back(runOnce(display, programs[p], options, true));
            printRun(round, names[p], runs[p].back());
        }

    struct Row {
        const char *label;
        // Captureless lambdas convert to this plain function pointer.
        double (*value)(const Run &);
        const char *format;
    };
    const Row rows[] = {
        { "exec -> first window mapped (ms)", [](const Run &r) { return r.mapMs; }, "%.1f" },
        { "RSS 3 s after map (MiB)", [](const Run &r) { return r.memory3.rss / 1024; }, "%.1f" },
        { "PSS 3 s after map (MiB)", [](const Run &r) { return r.memory3.pss / 1024; }, "%.1f" },
        { "anonymous 3 s after map (MiB)", [](const Run &r) { return r.memory3.anon / 1024; },
            "%.1f" },
        { "CPU time exec -> map (ms)", [](const Run &r) { return r.cpuAtMapMs; }, "%.1f" },
        { "CPU time exec -> map + 3 s (ms)", [](const Run &r) { return r.cpu3Ms; }, "%.1f" },
        { "  same, from /proc/PID/stat ticks", [](const Run &r) { return r.cpu3TicksMs; }, "%.0f" },
        { "RSS at end of idle span (MiB)", [](const Run &r) { return r.memoryLate.rss / 1024; },
            "%.1f" },
        { "PSS at end of idle span (MiB)", [](const Run &r) { return r.memoryLate.pss / 1024; },
            "%.1f" },
        { "anonymous at end of idle span (MiB)",
            [](const Run &r) { return r.memoryLate.anon / 1024; }, "%.1f" },
        { "idle CPU (% of a core)", [](const Run &r) { return r.idlePercent; }, "%.3f" },
        { "idle wakeups per second", [](const Run &r) { return r.wakeupsPerSecond; }, "%.1f" },
    };
    std::printf("\n%d rounds, idle span %.0f-%.0f s after exec; median [min-max]\n", options.rounds,
        options.idleFrom, options.idleTo);
    std::printf("| %-34s | %-24s | %-24s | %-6s |\n", "measure", "ours", "bare Qt window", "ratio");
    std::printf("|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(26, '-').c_str(),
        std::string(26, '-').c_str(), std::string(8, '-').c_str());
    // Each row takes only the runs that are ok; a row with none prints zeros.
    for (const Row &row : rows) {
        Spread s[2];
        for (int p = 0; p < 2; ++p) {
            std::vector<double> values;
            for (const Run &r : runs[p])
                if (r.ok)
                    values.push_back(row.value(r));
            s[p] = spread(values);
        }
        char cell[2][80];
        for (int p = 0; p < 2; ++p) {
            char median[24], low[24], high[24];
            std::snprintf(median, sizeof median, row.format, s[p].median);
            std::snprintf(low, sizeof low, row.format, s[p].low);
            std::snprintf(high, sizeof high, row.format, s[p].high);
            std::snprintf(cell[p], sizeof cell[p], "%s [%s-%s]", median, low, high);
        }
        // Ours over bare, e.g. 240 / 120 gives "2.00"; "-" when the bare median is not above 0.
        char ratio[16] = "-";
        if (s[1].median > 0)
            std::snprintf(ratio, sizeof ratio, "%.2f", s[0].median / s[1].median);
        std::printf("| %-34s | %-24s | %-24s | %-6s |\n", row.label, cell[0], cell[1], ratio);
    }
    // Any failed run makes the exit status 1.
    int failed = 0;
    for (const auto &list : runs)
        failed += static_cast<int>(
            std::count_if(list.begin(), list.end(), [](const Run &r) { return !r.ok; }));
    if (failed)
        std::printf("%d run(s) failed and are left out\n", failed);

    // Mappings come from the last round only, and only when that run of the program was ok.
    for (int p = 0; p < 2; ++p)
        if (!runs[p].empty() && runs[p].back().ok) {
            const std::string name = names[p];
            printMappings(("largest mappings of " + name + " 3 s after map (last round)").c_str(),
                runs[p].back().mappings3);
            printMappings(("largest mappings of " + name + " at end of idle span").c_str(),
                runs[p].back().mappingsLate);
        }
    return failed ? 1 : 0;
}
