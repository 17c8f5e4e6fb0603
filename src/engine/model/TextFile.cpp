// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TextFile.h"

#include "platform/Platform.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace wem {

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
    if (std::optional<std::string> reason = platform::ReplaceFileAtomically(path, contents)) {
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
