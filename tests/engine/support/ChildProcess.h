// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs part of a test in a child process, so that what it changes about the process (its
// user, its limits) ends with it, or that it can be killed at any moment. Tests run as root
// here, and root passes every file permission: a child that gives up root meets them as a
// user would. Windows has no fork, no users to become and no file size limits: there each
// of these says that it cannot, and the tests that need them are skipped by name
// (tests/windows-skipped.txt).

#include <functional>
#include <string>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace wem::test {

inline constexpr unsigned kNobody = 65534;

#ifdef _WIN32

using FileSize = unsigned long long;

inline bool runningAsRoot() {
    return false;
}

inline std::string runInChild(const std::function<std::string()>&) {
    return "child failed: no fork on Windows";
}

inline bool giveUpRoot() {
    return false;
}

inline bool limitFileSize(FileSize) {
    return false;
}

inline bool killWhileRunning(const std::function<void()>&, int) {
    return false;
}

inline bool giveToNobody(const std::string&) {
    return false;
}

#else

using FileSize = rlim_t;

inline bool runningAsRoot() {
    return geteuid() == 0;
}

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
inline bool limitFileSize(FileSize bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return false;
    }
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Runs `work` over and over in a forked child and kills it after `microseconds`; false
// when no child could be started.
inline bool killWhileRunning(const std::function<void()>& work, int microseconds) {
    const pid_t child = fork();
    if (child == 0) {
        for (;;) {
            work();
        }
    }
    if (child < 0) {
        return false;
    }
    usleep(static_cast<useconds_t>(microseconds));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return true;
}

// Makes the user "nobody" the owner of the file (root only).
inline bool giveToNobody(const std::string& path) {
    return chown(path.c_str(), kNobody, kNobody) == 0;
}

#endif

} // namespace wem::test
