// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs part of a test in a child process, so that what it changes about the process (its
// user, its limits) ends with it. Tests run as root here, and root passes every file
// permission: a child that gives up root meets them as a user would.

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wem::test {

inline constexpr uid_t kNobody = 65534;

// Runs `work` in a forked child and returns the text it returned, or "child failed" when
// the child did not end normally.
inline std::string runInChild(const std::function<std::string()>& work) {
    int channel[2];
    if (pipe(channel) != 0) {
        return "child failed: no pipe";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string text = work();
        const char* data = text.data();
        std::size_t left = text.size();
        while (left > 0) {
            const ssize_t written = write(channel[1], data, left);
            if (written <= 0) {
                _exit(2);
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string text;
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        text.append(buffer, static_cast<std::size_t>(got > 0 ? got : 0));
    }
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return "child failed";
    }
    return text;
}

// In a child: becomes the user "nobody" when running as root. False when root cannot be
// given up; a process that is not root already meets the permissions.
inline bool giveUpRoot() {
    if (geteuid() != 0) {
        return true;
    }
    return setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// In a child: files can grow to `bytes` only; a write beyond fails instead of stopping
// the process.
inline bool limitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return false;
    }
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace wem::test
