// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/PasteFixes.h"

#include "model/DataFolder.h"
#include "model/ItemFormat.h"
#include "model/OrderText.h"
#include "model/TextFile.h"
#include "platform/Platform.h"

#include <filesystem>

namespace wem {

namespace {

constexpr const char* kFileName = "fixpaste.dat";

char capital(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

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
    if (!std::filesystem::exists(platform::PathFromUtf8(path))) {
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
    PasteFixer(fixes).apply(text);
}

namespace {

constexpr unsigned kSingleCharacters = 65536; // where the characters follow the pairs

unsigned pairKey(char a, char b) {
    return static_cast<unsigned char>(capital(a)) * 256U + static_cast<unsigned char>(capital(b));
}

unsigned characterKey(char c) {
    return kSingleCharacters + static_cast<unsigned char>(capital(c));
}

} // namespace

PasteFixer::PasteFixer(const std::vector<PasteFix>& fixes) {
    for (const PasteFix& fix : fixes) {
        if (!repeatsWithoutEnd(fix)) {
            const std::string& s = fix.search;
            const std::size_t n = s.size();
            const unsigned start = n == 1 ? characterKey(s[0]) : pairKey(s[0], s[1]);
            const unsigned end = n == 1 ? start : pairKey(s[n - 2], s[n - 1]);
            m_fixes.push_back(
                {fix.matchCase ? s : upperCase(s), fix.replacement, fix.matchCase, start, end});
        }
    }
}

void PasteFixer::apply(std::string& text) {
    notePairs(text, true);
    for (const Prepared& fix : m_fixes) {
        if (m_starts.test(fix.start) && m_starts.test(fix.end) && replaceAll(fix, text, m_folded)) {
            notePairs(text, false);
        }
    }
}

void PasteFixer::notePairs(std::string_view text, bool afresh) {
    if (afresh) {
        for (unsigned key : m_set) {
            m_starts.reset(key);
        }
        m_set.clear();
    }
    m_folded.assign(text);
    for (char& c : m_folded) {
        c = capital(c);
    }
    const auto note = [this](unsigned key) {
        if (!m_starts.test(key)) {
            m_starts.set(key);
            m_set.push_back(key);
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        note(characterKey(text[i]));
        if (i + 1 < text.size()) {
            note(pairKey(text[i], text[i + 1]));
        }
    }
}

// The text is built anew from the left: `done` holds what lies before the point reached,
// `rest` the original text after it. An occurrence can begin up to one search length before
// a replacement and run on into the original text, so those places are tried one by one;
// further right, the original text is searched at full speed. True when anything changed.
bool PasteFixer::replaceAll(const Prepared& fix, std::string& text, std::string_view folded) {
    const std::size_t length = fix.search.size();
    const bool matchCase = fix.matchCase;
    const std::string_view original = matchCase ? std::string_view(text) : folded;
    std::string done;
    std::size_t rest = 0; // index into text of the first character not yet in done
    std::size_t recheckFrom = std::string::npos;
    const auto occursAt = [&](std::size_t at) {
        for (std::size_t k = 0; k < length; ++k) {
            const std::size_t i = at + k;
            char c = 0;
            if (i < done.size()) {
                c = done[i];
            } else if (rest + (i - done.size()) < text.size()) {
                c = text[rest + (i - done.size())];
            } else {
                return false;
            }
            if ((matchCase ? c : capital(c)) != fix.search[k]) {
                return false;
            }
        }
        return true;
    };
    while (true) {
        std::size_t found = std::string::npos;
        for (std::size_t at = recheckFrom; at != std::string::npos && at < done.size(); ++at) {
            if (occursAt(at)) {
                found = at;
                break;
            }
        }
        if (found != std::string::npos) {
            const std::string after = done.substr(found + 1);
            done.resize(found);
            done += fix.replacement;
            done += after;
        } else {
            const std::size_t next = original.find(fix.search, rest);
            if (next == std::string::npos) {
                break;
            }
            done.append(text, rest, next - rest);
            found = done.size();
            done += fix.replacement;
            rest = next + 1;
        }
        recheckFrom = found + 1 >= length ? found + 1 - length : 0;
    }
    if (rest == 0 && recheckFrom == std::string::npos) {
        return false;
    }
    done.append(text, rest, std::string::npos);
    text = std::move(done);
    return true;
}

} // namespace wem
