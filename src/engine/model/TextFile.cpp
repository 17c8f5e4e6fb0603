// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TextFile.h"

#include "platform/Platform.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace wem {

namespace {

// The files are read through C stdio: a C++ file stream would set up the standard
// library's locales first, a good part of a short wem-cli command's time.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

OpenFile openForReading(const std::string& path) {
    return OpenFile(platform::OpenFile(path, "rb"));
}

} // namespace

bool ReadBytes(std::FILE* stream, std::size_t count, std::string& text) {
    char buffer[8192];
    while (count > 0) {
        const std::size_t got = std::fread(buffer, 1, std::min(count, sizeof buffer), stream);
        text.append(buffer, got);
        count -= got;
        if (got == 0) {
            break;
        }
    }
    return std::ferror(stream) == 0;
}

std::variant<std::string, FileError> ReadTextFile(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(platform::PathFromUtf8(path), ignored)) {
        return FileError{path, 0, "a folder, not a file"};
    }
    const OpenFile file = openForReading(path);
    if (!file) {
        return FileError{path, 0, "the file cannot be opened"};
    }
    std::string contents;
    if (!ReadBytes(file.get(), std::string::npos, contents)) {
        return FileError{path, 0, "the file cannot be read"};
    }
    return contents;
}

std::variant<std::string, FileError> ReadFileStart(const std::string& path, std::size_t count) {
    const OpenFile file = openForReading(path);
    if (!file) {
        return FileError{path, 0, "the file cannot be opened"};
    }
    std::string bytes;
    ReadBytes(file.get(), count, bytes);
    return bytes;
}

std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view contents) {
    if (std::optional<std::string> reason =
            platform::ReplaceFileAtomically(platform::PathFromUtf8(path), contents)) {
        return FileError{path, 0, *reason};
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
