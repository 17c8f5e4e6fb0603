#include "model/TextFile.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace wem {

namespace {

std::filesystem::path temporaryNameBeside(const std::filesystem::path& target) {
    std::random_device random;
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp";
    name += std::to_string(random() % 1000000);
    return target.parent_path() / name;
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
    const std::filesystem::path target(path);
    const std::filesystem::path temporary = temporaryNameBeside(target);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return FileError{path, 0,
                             "the file cannot be written (no temporary file in its folder)"};
        }
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return FileError{path, 0, "the file cannot be written (disk full?)"};
        }
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, target, renameError);
    if (renameError) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return FileError{path, 0, "the file cannot be replaced: " + renameError.message()};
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
