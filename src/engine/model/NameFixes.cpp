#include "model/NameFixes.h"

#include "model/DataFolder.h"
#include "model/ItemFormat.h"
#include "model/TextFile.h"

#include <filesystem>

namespace wem {

namespace {

constexpr std::size_t kFixLength = 3;

} // namespace

std::optional<FileError> LoadNameFixes(Game& game, const std::string& folder) {
    const std::string path = DataFilePath(folder, "fixnames.dat");
    if (!std::filesystem::exists(path)) {
        game.nameFixes.clear();
        return std::nullopt;
    }
    auto contents = ReadTextFile(path);
    if (auto* error = std::get_if<FileError>(&contents)) {
        return *error;
    }
    ItemReader reader(std::get<std::string>(std::move(contents)), path);
    decltype(game.nameFixes) fixes;
    while (!reader.atEnd()) {
        NameFix fix;
        fix.from = reader.readText();
        fix.to = reader.readText();
        if (!reader.failed() && fix.from.size() == kFixLength && fix.to.size() == kFixLength &&
            !fixes.append(fix)) {
            reader.fail("more than " + std::to_string(kMaxNameFixes) + " name repairs");
        }
        if (reader.failed()) {
            return reader.error();
        }
    }
    game.nameFixes = fixes;
    return std::nullopt;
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
