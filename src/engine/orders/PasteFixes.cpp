// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/PasteFixes.h"

#include "model/DataFolder.h"
#include "model/ItemFormat.h"
#include "model/OrderText.h"
#include "model/TextFile.h"

#include <filesystem>

namespace wem {

namespace {

constexpr const char* kFileName = "fixpaste.dat";

std::size_t findFix(const PasteFix& fix, const std::string& text) {
    if (fix.matchCase) {
        return text.find(fix.search);
    }
    return upperCase(text).find(upperCase(fix.search));
}

// Replacing a character only ever ends when the replacement does not bring the search
// text back: the search text itself, with the replacement written over its first
// character, must no longer hold it.
bool repeatsWithoutEnd(const PasteFix& fix) {
    if (fix.search.empty()) {
        return true;
    }
    return findFix(fix, fix.replacement + fix.search.substr(1)) != std::string::npos;
}

std::string describe(const PasteFix& fix) {
    return "\"" + fix.search + "\" to \"" + fix.replacement + "\"";
}

} // namespace

PasteFixes ReadPasteFixes(std::string text, std::string fileName) {
    PasteFixes table;
    ItemReader reader(std::move(text), std::move(fileName));
    while (!reader.atEnd()) {
        PasteFix fix;
        fix.search = reader.readText();
        fix.replacement = reader.readText();
        fix.matchCase = reader.readText().find("case") != std::string::npos;
        if (reader.failed()) {
            table.error = reader.error();
            break;
        }
        (repeatsWithoutEnd(fix) ? table.skipped : table.fixes).push_back(fix);
    }
    return table;
}

PasteFixes LoadPasteFixes(const std::string& folder) {
    const std::string path = DataFilePath(folder, kFileName);
    if (!std::filesystem::exists(path)) {
        return {};
    }
    auto contents = ReadTextFile(path);
    if (auto* error = std::get_if<FileError>(&contents)) {
        PasteFixes table;
        table.error = *error;
        return table;
    }
    return ReadPasteFixes(std::get<std::string>(std::move(contents)), path);
}

std::string PasteFixesProblems(const PasteFixes& table) {
    std::string problems;
    if (table.error) {
        problems = table.error->message() + ". Only the records before it are used.";
    }
    if (!table.skipped.empty()) {
        if (!problems.empty()) {
            problems += "\r";
        }
        problems += std::string(kFileName) + ": these records would repeat without end and are "
                                             "skipped:";
        for (const PasteFix& fix : table.skipped) {
            problems += "\r   " + describe(fix);
        }
    }
    return problems;
}

void ApplyPasteFixes(const std::vector<PasteFix>& fixes, std::string& text) {
    for (const PasteFix& fix : fixes) {
        if (repeatsWithoutEnd(fix)) {
            continue;
        }
        for (auto at = findFix(fix, text); at != std::string::npos; at = findFix(fix, text)) {
            text = text.substr(0, at) + fix.replacement + text.substr(at + 1);
        }
    }
}

} // namespace wem
