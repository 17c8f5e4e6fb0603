// SPDX-License-Identifier: GPL-3.0-or-later
// wem_peak_memory REPORT PROGRAM [WORDS...]: runs the program and writes its peak resident
// memory in kilobytes to the file REPORT. A process's peak counts the memory of the process it was
// started from up to its exec, so the benchmarks start the programs they measure from this small
// one rather than from themselves. Exits with the program's status, 127 when it cannot be started.

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        return 127;
    }
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) {
        return 127;
    }
    std::FILE* report = std::fopen(argv[1], "w");
    if (report == nullptr || std::fprintf(report, "%ld\n", usage.ru_maxrss) < 0 ||
        std::fclose(report) != 0) {
        return 127;
    }
    return WEXITSTATUS(status);
}
