// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace wem {

namespace {

namespace fs = std::filesystem;

constexpr int kMostLinksFollowed = 40;
constexpr int kTemporaryNameTries = 100;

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

// A new file beside the target, created exclusively so that nothing already there is
// written into; -1 when none can be made.
int createTemporaryBeside(const fs::path& target, fs::path& temporary) {
    std::random_device random;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        name += ".tmp";
        name += std::to_string(random() % 1000000);
        temporary = target.parent_path() / name;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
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
    const bool filled = writeAll(fd, contents) &&
                        (!permissions || ::fchmod(fd, *permissions) == 0) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && filled;
}

bool syncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
        permissions = old.st_mode & 0777;
    }
    const std::optional<fs::path> target = finalTarget(path);
    if (!target) {
        return FileError{path, 0,
                         "the file cannot be written (its symbolic links cannot be followed)"};
    }
    fs::path temporary;
    const int fd = createTemporaryBeside(*target, temporary);
    if (fd < 0) {
        return FileError{path, 0, "the file cannot be written (no temporary file in its folder)"};
    }
    if (!fillTemporary(fd, contents, permissions)) {
        ::unlink(temporary.c_str());
        return FileError{path, 0, "the file cannot be written (disk full?)"};
    }
    if (::rename(temporary.c_str(), target->c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return FileError{path, 0, "the file cannot be replaced: " + reason};
    }
    if (!syncFolder(target->parent_path())) {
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
