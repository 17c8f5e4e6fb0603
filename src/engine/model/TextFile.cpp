// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TextFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace wem {

namespace {

namespace fs = std::filesystem;

constexpr int kMostLinksFollowed = 40;
constexpr int kTemporaryNameTries = 100;

// Named temporary files are ".wem-" and eight letters or digits, then ".tmp": short enough
// for any folder that can hold the target, and recognised as ours when they are left over.
constexpr std::string_view kTemporaryPrefix = ".wem-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryRandomLength = 8;
constexpr std::string_view kTemporaryLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

// The file a path finally names: symbolic links followed, a relative link read from the
// link's folder. A dangling link names the file it points to.
std::optional<fs::path> finalTarget(const fs::path& path) {
    fs::path target = path;
    for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) {
            return target;
        }
        const fs::path link = fs::read_symlink(target, error);
        if (error) {
            return std::nullopt;
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return std::nullopt;
}

fs::path folderOf(const fs::path& target) {
    return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// Why an existing file may not be written by this user, as a careful editor refuses it: no
// write permission bit at all (which even the superuser respects), or none for this user.
std::optional<std::string> writeProtection(const std::string& path, const struct stat& status) {
    if ((status.st_mode & 0222) == 0) {
        return "the file is read-only; it is not replaced";
    }
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) {
        return std::nullopt;
    }
    if (errno == EROFS) {
        return "the file is on a read-only file system; it is not replaced";
    }
    return "you may not write this file (its permissions forbid it); it is not replaced";
}

bool isTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryRandomLength + kTemporarySuffix.size() ||
        name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix ||
        name.substr(name.size() - kTemporarySuffix.size()) != kTemporarySuffix) {
        return false;
    }
    const std::string_view letters = name.substr(kTemporaryPrefix.size(), kTemporaryRandomLength);
    return letters.find_first_not_of(kTemporaryLetters) == std::string_view::npos;
}

std::string newTemporaryName() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kTemporaryLetters.size() - 1);
    std::string name(kTemporaryPrefix);
    for (std::size_t i = 0; i < kTemporaryRandomLength; ++i) {
        name += kTemporaryLetters[pick(random)];
    }
    name += kTemporarySuffix;
    return name;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A writer holds its temporary file locked from before the file has a name until it is in
// place, so a temporary file whose lock can be taken is one a killed program left behind.
// False when another holds the lock, or the file system has no locks.
bool takeLock(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Removes one left-over temporary file of ours, unless a running program holds it or it is
// another user's.
void removeIfStale(int folderFd, const char* name) {
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
        takeLock(fd) && ::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameFile(opened, named)) {
        ::unlinkat(folderFd, name, 0);
    }
    ::close(fd);
}

void removeStaleTemporaries(const fs::path& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (isTemporaryName(entry->d_name)) {
            removeIfStale(::dirfd(listing), entry->d_name);
        }
    }
    ::closedir(listing);
}

// The temporary file being filled: unnamed until it is linked into place where the system
// offers such files (a kill then leaves nothing), otherwise under a short name of its own.
struct Temporary {
    int fd = -1;
    fs::path name; // empty while the file has none
};

std::string procPathOf(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// An unnamed file in the folder that can later be linked into it; -1 when the file system
// or the system offers none.
int createUnnamed(const fs::path& folder) {
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        return -1;
    }
    if (::access(procPathOf(fd).c_str(), F_OK) != 0) {
        ::close(fd);
        return -1;
    }
    // No one else can hold a file without a name: only a file system without locks refuses.
    takeLock(fd);
    return fd;
#else
    (void)folder;
    return -1;
#endif
}

// A new named file in the folder, created exclusively so that nothing already there is
// written into, and locked while it still has the name it was created with: a cleaner in
// another program may have taken it for a left-over one in between (it then removes it).
int createNamed(const fs::path& folder, fs::path& name) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        name = folder / newTemporaryName();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        if (fd < 0) {
            return -1;
        }
        const bool cleanerHoldsIt = !takeLock(fd) && errno == EWOULDBLOCK;
        struct stat opened {};
        struct stat named {};
        if (!cleanerHoldsIt && ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
            sameFile(opened, named)) {
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

Temporary createTemporary(const fs::path& folder) {
    Temporary temporary;
    temporary.fd = createUnnamed(folder);
    if (temporary.fd < 0) {
        temporary.fd = createNamed(folder, temporary.name);
    }
    return temporary;
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The contents in the temporary file, with the old file's permission bits, on the disk.
bool fillTemporary(int fd, std::string_view contents, std::optional<mode_t> permissions) {
    return writeAll(fd, contents) && (!permissions || ::fchmod(fd, *permissions) == 0) &&
           ::fsync(fd) == 0;
}

// Gives the unnamed file the target's name when no file is there, else a short temporary
// name to be renamed over the target.
bool nameUnnamed(Temporary& temporary, const fs::path& target) {
    const std::string source = procPathOf(temporary.fd);
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    if (errno != EEXIST) {
        return false;
    }
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const fs::path name = folderOf(target) / newTemporaryName();
        if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary.name = name;
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// Puts the filled temporary file in the target's place; the reason when it cannot be.
std::optional<std::string> placeTemporary(Temporary& temporary, const fs::path& target) {
    if (temporary.name.empty() && !nameUnnamed(temporary, target)) {
        return std::string("the file cannot be written: ") + std::strerror(errno);
    }
    if (!temporary.name.empty() && ::rename(temporary.name.c_str(), target.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.name.c_str());
        return "the file cannot be replaced: " + reason;
    }
    return std::nullopt;
}

void discardTemporary(const Temporary& temporary) {
    if (!temporary.name.empty()) {
        ::unlink(temporary.name.c_str());
    }
    ::close(temporary.fd);
}

// Why no temporary file could be made in the folder, naming it.
std::string noTemporaryReason(const fs::path& folder, int error) {
    const std::string name = folder.string();
    switch (error) {
    case ENOENT:
        return "the folder " + name + " does not exist";
    case ENOTDIR:
        return name + " is not a folder";
    case EACCES:
    case EPERM:
        return "the file cannot be written (you may not write into the folder " + name + ")";
    case EROFS:
        return "the file cannot be written (the folder " + name + " is on a read-only file system)";
    default:
        return "the file cannot be written (no temporary file in the folder " + name + ": " +
               std::strerror(error) + ")";
    }
}

bool syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

std::variant<std::string, FileError> ReadTextFile(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        return FileError{path, 0, "a folder, not a file"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return FileError{path, 0, "the file cannot be opened"};
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) {
        return FileError{path, 0, "the file cannot be read"};
    }
    return contents.str();
}

std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view contents) {
    struct stat old {};
    std::optional<mode_t> permissions;
    if (::stat(path.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) {
            return FileError{path, 0, "not a regular file; it is not replaced"};
        }
        if (auto refusal = writeProtection(path, old)) {
            return FileError{path, 0, *refusal};
        }
        permissions = old.st_mode & 0777;
    }
    const std::optional<fs::path> target = finalTarget(path);
    if (!target) {
        return FileError{path, 0,
                         "the file cannot be written (its symbolic links cannot be followed)"};
    }
    const fs::path folder = folderOf(*target);
    removeStaleTemporaries(folder);
    Temporary temporary = createTemporary(folder);
    if (temporary.fd < 0) {
        return FileError{path, 0, noTemporaryReason(folder, errno)};
    }
    if (!fillTemporary(temporary.fd, contents, permissions)) {
        discardTemporary(temporary);
        return FileError{path, 0, "the file cannot be written (disk full?)"};
    }
    const std::optional<std::string> notPlaced = placeTemporary(temporary, *target);
    ::close(temporary.fd);
    if (notPlaced) {
        return FileError{path, 0, *notPlaced};
    }
    if (!syncFolder(folder)) {
        return FileError{path, 0,
                         "the new file is in place but its folder could not be flushed to "
                         "disk, so it may not outlast a power failure"};
    }
    return std::nullopt;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c != '\r' && c != '\n') {
            ++pos;
            continue;
        }
        lines.emplace_back(text.substr(start, pos - start));
        if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
            ++pos;
        }
        ++pos;
        start = pos;
    }
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

} // namespace wem
