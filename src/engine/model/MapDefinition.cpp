// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/MapDefinition.h"

#include "model/Countries.h"
#include "model/LinkFiles.h"
#include "model/NameFixes.h"
#include "model/ProvinceFile.h"

namespace wem {

namespace {

std::optional<FileError> loadMap(Game& game, const std::string& folder,
                                 std::optional<FileError>& unreadNameFixes) {
    NameFixesLoad fixes = LoadNameFixes(game, folder);
    if (fixes.error) {
        return fixes.error;
    }
    unreadNameFixes = fixes.unread;
    LoadCountries(game);
    if (auto error = LoadProvinces(game, folder)) {
        return error;
    }
    return LoadLinks(game, folder);
}

} // namespace

std::optional<FileError> LoadMapDefinition(Game& game, const std::string& folder,
                                           Questions& questions) {
    std::optional<FileError> unreadNameFixes;
    auto error = loadMap(game, folder, unreadNameFixes);
    if (unreadNameFixes) {
        questions.tell(unreadNameFixes->message() + ".", Questions::Icon::Exclamation);
    }
    return error;
}

std::optional<FileError> LoadMapDefinition(Game& game, const std::string& folder) {
    std::optional<FileError> ignored;
    return loadMap(game, folder, ignored);
}

} // namespace wem
