// SPDX-License-Identifier: GPL-3.0-or-later
// wem-cli as scripts run it, a process per phase: copy and resolve against a program with an
// empty main built the same way, and the peak memory of each process.

#include "BenchSupport.h"
#include "Ratios.h"
#include "game/GameFile.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace wem::bench {
namespace {

const test::TempFolder& processFolder() {
    static const test::TempFolder folder;
    return folder;
}

// The 34 units with their orders, saved for wem-cli to read.
const std::string& thirtyFourUnitsFile() {
    static const std::string path = [] {
        const std::string file = processFolder().file("thirty-four.wem");
        return WriteGameFile(thirtyFourUnits(), file) ? std::string() : file;
    }();
    return path;
}

// Runs the program with the words, stdin and stderr on /dev/null, and reads its stdout
// through a pipe to the end, as a script's command substitution takes it; waits for it.
// Whether it ended with status 0.
bool runProcess(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& word : words) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    char buffer[65536];
    while (read(pipeEnds[0], buffer, sizeof buffer) > 0) {
    }
    close(pipeEnds[0]);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The peak resident memory of one run, in megabytes, as the small measuring program reports
// it; -1 when the run failed.
double peakMegabytes(std::vector<std::string> words) {
    const std::string report = processFolder().file("peak.txt");
    words.insert(words.begin(), {WEM_PEAK_MEMORY_PATH, report});
    if (!runProcess(words)) {
        return -1;
    }
    std::ifstream in(report);
    long kilobytes = -1;
    in >> kilobytes;
    return kilobytes < 0 ? -1 : static_cast<double>(kilobytes) / 1024.0;
}

void runEach(benchmark::State& state, const std::string& figure,
             const std::vector<std::string>& words) {
    for (auto _ : state) {
        if (!runProcess(words)) {
            state.SkipWithError(("the process failed: " + figure).c_str());
            return;
        }
    }
    const double megabytes = peakMegabytes(words); // after the timed runs
    state.counters["peak_MB"] = megabytes;
    recordAmount("peak memory of " + figure, megabytes, "MB (resident, the process's peak)");
}

void EmptyMainProcess(benchmark::State& state) {
    runEach(state, "EmptyMainProcess", {WEM_EMPTY_MAIN_PATH});
}
BENCHMARK(EmptyMainProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

// The game on stdout, read through a pipe.
void WemCliCopyProcess(benchmark::State& state) {
    runEach(state, "WemCliCopyProcess",
            {WEM_CLI_PATH, "--data", programFolder().toStdString(), "copy", thirtyFourUnitsFile(),
             "-"});
}
BENCHMARK(WemCliCopyProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

// The game written to a file as every save is: through a temporary file, flushed to the
// disk and renamed, so the disk's flush is in the figure.
void WemCliCopyToFileProcess(benchmark::State& state) {
    runEach(state, "WemCliCopyToFileProcess",
            {WEM_CLI_PATH, "--data", programFolder().toStdString(), "copy", thirtyFourUnitsFile(),
             processFolder().file("copy.wem")});
}
BENCHMARK(WemCliCopyToFileProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

void WemCliResolveProcess(benchmark::State& state) {
    runEach(state, "WemCliResolveProcess",
            {WEM_CLI_PATH, "--data", programFolder().toStdString(), "resolve",
             thirtyFourUnitsFile(), "-", "--yes"});
}
BENCHMARK(WemCliResolveProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

WEM_BENCH_RATIO("WemCliCopyProcess", "EmptyMainProcess", 1,
                "a wem-cli copy process (to stdout), in processes of an empty main");
WEM_BENCH_RATIO("WemCliCopyToFileProcess", "EmptyMainProcess", 1,
                "the same writing its file (flushed to disk), in empty-main processes");
WEM_BENCH_RATIO("WemCliResolveProcess", "EmptyMainProcess", 1,
                "a wem-cli resolve process (34 units, to stdout), in empty-main processes");

} // namespace
} // namespace wem::bench
