// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NameFixes.h"

#include "model/DataFolder.h"
#include "model/ItemFormat.h"
#include "model/TextFile.h"

#include <variant>

namespace wem {

namespace {

constexpr std::size_t kFixLength = 3;

} // namespace

NameFixesLoad LoadNameFixes(Game& game, const std::string& folder) {
    const std::string path = DataFilePath(folder, "fixnames.dat");
    auto contents = ReadTextFile(path);
    if (std::holds_alternative<FileError>(contents)) {
        game.nameFixes.clear();
        return {};
    }
    ItemReader reader(std::get<std::string>(std::move(contents)), path);
    decltype(game.nameFixes) fixes;
    NameFixesLoad load;
    while (!reader.atEnd()) {
        if (fixes.count() == kMaxNameFixes) {
            load.unread = FileError{path, reader.nextLine(),
                                    "only the first " + std::to_string(kMaxNameFixes) +
                                        " name repairs are used; the records from this line "
                                        "on are not read"};
            break;
        }
        NameFix fix;
        fix.from = reader.readText();
        fix.to = reader.readText();
        if (reader.failed()) {
            load.error = reader.error();
            return load;
        }
        if (fix.from.size() == kFixLength && fix.to.size() == kFixLength) {
            fixes.append(fix);
        }
    }
    game.nameFixes = fixes;
    return load;
}

void FixNames(const Game& game, std::string& text) {
    for (const NameFix& fix : game.nameFixes) {
        const std::size_t at = text.find(fix.from);
        if (at != std::string::npos) {
            text.replace(at, kFixLength, fix.to);
        }
    }
}

} // namespace wem
