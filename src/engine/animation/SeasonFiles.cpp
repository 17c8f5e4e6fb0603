// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/SeasonFiles.h"

#include "platform/Platform.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <system_error>

namespace wem {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSeasonLetter(char c) {
    return c == 's' || c == 'S' || c == 'a' || c == 'A';
}

bool isSeasonCodeAt(std::string_view text, std::size_t start) {
    return start + 3 <= text.size() && isSeasonLetter(text[start]) && isDigit(text[start + 1]) &&
           isDigit(text[start + 2]);
}

// Where the file name begins: after the last separator of the system's paths (on Windows
// a backslash or a slash, or the drive of "C:name").
std::size_t fileNameStart(std::string_view path) {
    return path.size() - platform::Utf8Name(platform::PathFromUtf8(path).filename()).size();
}

// A name of the game: equal to fileName everywhere but at the code, which is any code.
bool isSameGame(std::string_view name, std::string_view fileName, std::size_t codeStart) {
    return name.size() == fileName.size() && isSeasonCodeAt(name, codeStart) &&
           name.substr(0, codeStart) == fileName.substr(0, codeStart) &&
           name.substr(codeStart + 3) == fileName.substr(codeStart + 3);
}

std::string wildcardPattern(std::string fileName, std::size_t codeStart) {
    return fileName.replace(codeStart, 3, "???");
}

} // namespace

float SeasonValue(std::string_view code) {
    assert(code.size() == 3);
    float year = 0;
    for (char c : code.substr(1)) {
        if (!isDigit(c)) {
            break;
        }
        year = year * 10 + static_cast<float>(c - '0');
    }
    const bool spring = code[0] == 's' || code[0] == 'S';
    return spring ? year : year + 0.5f;
}

std::optional<std::size_t> findSeasonCode(std::string_view path) {
    const std::size_t first = fileNameStart(path);
    for (std::size_t start = path.size(); start-- > first;) {
        if (isSeasonCodeAt(path, start)) {
            return start;
        }
    }
    return std::nullopt;
}

void sortBySeasonValue(std::vector<std::string>& paths, std::size_t codeStart) {
    std::stable_sort(paths.begin(), paths.end(), [codeStart](const auto& a, const auto& b) {
        return SeasonValue(std::string_view(a).substr(codeStart, 3)) <
               SeasonValue(std::string_view(b).substr(codeStart, 3));
    });
}

GameFileList listGameFiles(const std::string& currentFile) {
    if (currentFile.size() < 3) {
        return {{}, kNoFileOpenText};
    }
    const std::optional<std::size_t> codeStart = findSeasonCode(currentFile);
    if (!codeStart) {
        return {{}, kNoSeasonCodeText};
    }
    const std::size_t nameStart = fileNameStart(currentFile);
    const std::string folderPrefix = currentFile.substr(0, nameStart);
    const std::string fileName = currentFile.substr(nameStart);
    const std::size_t codeInName = *codeStart - nameStart;

    namespace fs = std::filesystem;
    const fs::path folder =
        folderPrefix.empty() ? fs::path(".") : platform::PathFromUtf8(folderPrefix);
    std::error_code failure;
    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, failure), end; !failure && it != end;
         it.increment(failure)) {
        const std::string name = platform::Utf8Name(it->path().filename());
        std::error_code notFile;
        if (isSameGame(name, fileName, codeInName) && it->is_regular_file(notFile)) {
            names.push_back(name);
        }
    }
    if (failure) {
        return {{},
                "Cannot list the folder \"" + platform::Utf8Name(folder) +
                    "\": " + failure.message() + "."};
    }
    if (names.size() > static_cast<std::size_t>(kMaxAnimationFiles)) {
        return {{},
                "More than " + std::to_string(kMaxAnimationFiles) + " files match \"" +
                    wildcardPattern(fileName, codeInName) + "\"; at most " +
                    std::to_string(kMaxAnimationFiles) + " seasons can be animated."};
    }
    std::sort(names.begin(), names.end());
    sortBySeasonValue(names, codeInName);
    GameFileList list;
    for (const std::string& name : names) {
        list.files.push_back(folderPrefix + name);
    }
    return list;
}

} // namespace wem
