// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files that are no plain regular file to a save: pipes, devices, and files another
// program holds while it writes them.

#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace wem::test {

// A device file of the system, which a save must refuse.
#ifdef _WIN32
inline const char* const kDeviceFile = "NUL";
#else
inline const char* const kDeviceFile = "/dev/full";
#endif

// Makes a named pipe (a fifo) at the path; false where the system has none (Windows, whose
// tests that need one are skipped there by name).
inline bool makeFifo(const std::string& path) {
#ifdef _WIN32
    (void)path;
    return false;
#else
    return ::mkfifo(path.c_str(), 0644) == 0;
#endif
}

// Makes a character device like /dev/null at the path; false where that is not allowed (not
// root, a container) or the system has no such files (Windows).
inline bool makeNullDevice(const std::string& path) {
#ifdef _WIN32
    (void)path;
    return false;
#else
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
#endif
}

// Holds a file as a running save holds its temporary file, until it goes: locked (POSIX),
// or open without sharing it (Windows).
class HeldFile {
public:
    explicit HeldFile(const std::string& path) {
#ifdef _WIN32
        m_handle = CreateFileW(std::filesystem::path(path).c_str(), GENERIC_READ, 0, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        m_held = m_handle != INVALID_HANDLE_VALUE;
#else
        m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX) == 0;
#endif
    }
    ~HeldFile() {
#ifdef _WIN32
        if (m_handle != INVALID_HANDLE_VALUE) {
            CloseHandle(m_handle);
        }
#else
        if (m_fd >= 0) {
            ::close(m_fd);
        }
#endif
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool held() const {
        return m_held;
    }

private:
#ifdef _WIN32
    HANDLE m_handle = INVALID_HANDLE_VALUE;
#else
    int m_fd = -1;
#endif
    bool m_held = false;
};

} // namespace wem::test
